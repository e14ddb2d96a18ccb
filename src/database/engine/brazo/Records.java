package brazo;

import brazo.Refusal.Problem;
import com.healthmarketscience.jackcess.Column;
import com.healthmarketscience.jackcess.ConstraintViolationException;
import com.healthmarketscience.jackcess.Database;
import com.healthmarketscience.jackcess.Index;
import com.healthmarketscience.jackcess.JackcessException;
import com.healthmarketscience.jackcess.Row;
import com.healthmarketscience.jackcess.TableMetaData;
import com.healthmarketscience.jackcess.expr.EvalException;
import com.healthmarketscience.jackcess.impl.ColumnImpl;
import com.healthmarketscience.jackcess.impl.RowIdImpl;
import com.healthmarketscience.jackcess.impl.TableImpl;
import com.healthmarketscience.jackcess.impl.TableScanCursor;
import java.io.IOException;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * One table of an open database, in the order in which the file holds its records. A record is
 * returned as its bookmark and the texts of the bound fields; no record, as an empty list.
 */
final class Records {
    private final TableImpl table;
    private final List<Column> fields = new ArrayList<>();

    Records(Database database, String tableName, List<String> fieldNames)
        throws IOException, Refusal {
        TableMetaData entry = database.getTableMetaData(tableName);
        if (entry == null)
            throw new Refusal(Problem.NO_TABLE, tableName);
        if (entry.isLinked())
            throw new Refusal(Problem.LINKED_TABLE, tableName);
        table = (TableImpl) entry.open(database);
        for (String name : fieldNames) {
            try {
                fields.add(table.getColumn(name));
            } catch (IllegalArgumentException absent) {
                throw new Refusal(Problem.NO_FIELD, tableName, name);
            }
        }
    }

    List<String> first() throws IOException {
        return describe(new Scan().getNextRow());
    }

    List<String> last() throws IOException {
        var scan = new Scan();
        scan.afterLast();
        return describe(scan.getPreviousRow());
    }

    /** Stops at the first record. Without a bookmark, it starts behind the last. */
    List<String> previous(Bookmark from) throws IOException {
        var scan = new Scan();
        if (!scan.goTo(from))
            return last();
        Row row = scan.getPreviousRow();
        return row == null ? first() : describe(row);
    }

    /** Stops at the last record. */
    List<String> next(Bookmark from) throws IOException {
        var scan = new Scan();
        Row row = scan.goTo(from) ? scan.getNextRow() : null;
        return row == null ? last() : describe(row);
    }

    /** Only fields that are not bound get the table's defaults: a blank box counts as typed. */
    List<String> add(Map<String, String> given) throws IOException, Refusal {
        var typed = new TreeMap<String, String>(String.CASE_INSENSITIVE_ORDER);
        typed.putAll(given);
        for (Column field : fields) {
            if (!field.isAutoNumber())
                typed.putIfAbsent(field.getName(), "");
        }
        Object[] values = table.asRowWithRowId(parse(typed));
        for (ColumnImpl field : table.getColumns()) {
            if (field.getRowValue(values) == null && !field.isAutoNumber())
                Defaults.prepare(field);
        }
        write(() -> table.addRow(values));
        return readBack((RowIdImpl) table.getRowId(values), typed);
    }

    /** Fields that are not among the typed ones keep their values. */
    List<String> update(Bookmark record, Map<String, String> typed) throws IOException, Refusal {
        Row row = requireUnchanged(record);
        Object[] values = table.asUpdateRow(parse(typed));
        change(row, () -> {
            // In an update, the library does not hold an emptied field to the table's rules.
            for (ColumnImpl field : table.getColumns()) {
                if (field.getRowValue(values) == null)
                    field.validate(null);
            }
            table.updateRow(record.place(), values);
        });
        return readBack(record.place(), typed);
    }

    List<String> delete(Bookmark record) throws IOException, Refusal {
        change(requireUnchanged(record), () -> table.deleteRow(record.place()));
        return List.of();
    }

    private List<String> describe(Row row) {
        var record = new ArrayList<String>();
        if (row != null) {
            record.add(Bookmark.of(row).toString());
            for (Column field : fields)
                record.add(FieldText.show(field, field.getRowValue(row)));
        }
        return record;
    }

    private Map<String, Object> parse(Map<String, String> typed) throws Refusal {
        var values = new HashMap<String, Object>();
        for (var entry : typed.entrySet()) {
            Column field = table.getColumn(entry.getKey());
            Object value = FieldText.parse(field, entry.getValue());
            if (value == null && isKey(field))
                throw new Refusal(Problem.MISSING_KEY, field.getName());
            values.put(field.getName(), value);
        }
        return values;
    }

    private boolean isKey(Column field) {
        for (Index index : table.getIndexes()) {
            for (Index.Column part : index.getColumns()) {
                if (index.isPrimaryKey() && part.getColumn() == field)
                    return true;
            }
        }
        return false;
    }

    private Row requireUnchanged(Bookmark record) throws IOException, Refusal {
        var scan = new Scan();
        if (!scan.goTo(record) || !scan.findRow(record.place())
            || !Bookmark.of(scan.getCurrentRow()).fingerprint().equals(record.fingerprint()))
            throw new Refusal(Problem.CONFLICT);
        return scan.getCurrentRow();
    }

    /** The last word on "as typed or refused": what the file now holds must show as the typing. */
    private List<String> readBack(RowIdImpl place, Map<String, String> typed)
        throws IOException, Refusal {
        var scan = new Scan();
        scan.findRow(place);
        Row row = scan.getCurrentRow();
        for (var entry : typed.entrySet()) {
            Column field = table.getColumn(entry.getKey());
            if (!FieldText.show(field, field.getRowValue(row)).equals(entry.getValue()))
                throw new Refusal(Problem.NOT_AS_TYPED, field.getName());
        }
        return describe(row);
    }

    private interface Write {
        void run() throws IOException;
    }

    /** A write that edits or deletes a stored record. */
    private void change(Row row, Write edit) throws IOException, Refusal {
        write(() -> {
            List<OverflowSlot> slots = OverflowSlot.reachedByChanging(table, row);
            edit.run();
            for (OverflowSlot slot : slots)
                slot.deleteIfAbandoned();
        });
    }

    /** The library tells some of its refusals apart only by their wording. */
    private static void write(Write write) throws IOException, Refusal {
        try {
            write.run();
        } catch (ConstraintViolationException violation) {
            if (violation.getMessage().startsWith("New row"))
                throw new Refusal(Problem.DUPLICATE_KEY);
            boolean isMissing = violation.getMessage().startsWith("Null value");
            throw new Refusal(isMissing ? Problem.MISSING_VALUE : Problem.RELATIONSHIP);
        } catch (JackcessException | EvalException | ArithmeticException invalid) {
            boolean isMissing = String.valueOf(invalid.getMessage()).startsWith("Missing value");
            throw new Refusal(isMissing ? Problem.MISSING_VALUE : Problem.RULE);
        } catch (UnsupportedOperationException unsupported) {
            throw new Refusal(Problem.UNSUPPORTED_INDEX);
        }
    }

    /** Unlike the library's own cursors, this one can start from a record that has been deleted. */
    private final class Scan extends TableScanCursor {
        Scan() {
            super(table);
        }

        /** False if the table has no such place, as when the file was replaced by another. */
        boolean goTo(Bookmark record) throws IOException {
            if (record == null
                || !table.getOwnedPagesCursor().getUsageMap().containsPageNumber(
                    record.place().getPageNumber()))
                return false;
            restorePosition(getRowPosition(record.place()));
            return true;
        }
    }
}
