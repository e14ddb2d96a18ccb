package brazo;

import com.healthmarketscience.jackcess.Row;
import com.healthmarketscience.jackcess.RowId;
import com.healthmarketscience.jackcess.impl.IndexImpl;
import com.healthmarketscience.jackcess.impl.PageChannel;
import com.healthmarketscience.jackcess.impl.RowIdImpl;
import com.healthmarketscience.jackcess.impl.TableImpl;
import com.healthmarketscience.jackcess.util.Joiner;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * A record that outgrows its place keeps only a pointer there, to a slot that holds its data. When
 * it grows again or is deleted, the library abandons that slot without marking it, and other
 * readers of the file then take the old data for one more record.
 */
final class OverflowSlot {
    private static final int DELETED = 0xC000;

    private final TableImpl table;
    private final RowIdImpl record;
    private final RowIdImpl slot;

    private OverflowSlot(TableImpl table, RowIdImpl record) throws IOException {
        this.table = table;
        this.record = record;
        slot = locateData();
    }

    /** Notes where a record's data lies before a change, and that of all it may cascade to. */
    static List<OverflowSlot> reachedByChanging(TableImpl table, Row row) throws IOException {
        var slots = new HashMap<RowId, OverflowSlot>();
        collect(table, row, slots);
        return List.copyOf(slots.values());
    }

    /** To be called after the change. */
    void deleteIfAbandoned() throws IOException {
        if (slot.equals(record) || slot.equals(locateData()))
            return;
        PageChannel pages = table.getPageChannel();
        ByteBuffer page = pages.createPageBuffer();
        pages.readPage(page, slot.getPageNumber());
        int entry = TableImpl.getRowStartOffset(slot.getRowNumber(), table.getFormat());
        page.putShort(entry, (short) (page.getShort(entry) | DELETED));
        pages.startWrite();
        try {
            pages.writePage(page, slot.getPageNumber());
        } finally {
            pages.finishWrite();
        }
    }

    private static void collect(TableImpl table, Row row, Map<RowId, OverflowSlot> slots)
        throws IOException {
        var record = (RowIdImpl) row.getId();
        if (slots.putIfAbsent(record, new OverflowSlot(table, record)) != null)
            return; // relationships may run in a circle
        for (IndexImpl index : table.getIndexes()) {
            if (!cascades(index.getReference()))
                continue;
            Joiner join = Joiner.create(index);
            for (Row dependent : join.findRows(row))
                collect((TableImpl) join.getToTable(), dependent, slots);
        }
    }

    private static boolean cascades(IndexImpl.ForeignKeyReference key) {
        return key != null && key.isPrimaryTable()
            && (key.isCascadeUpdates() || key.isCascadeDeletes() || key.isCascadeNullOnDelete());
    }

    /** Null for a deleted record. */
    private RowIdImpl locateData() throws IOException {
        TableImpl.RowState state = table.createRowState();
        return TableImpl.positionAtRowData(state, record) == null ? null : state.getFinalRowId();
    }
}
