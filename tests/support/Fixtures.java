import com.healthmarketscience.jackcess.*;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.LocalDateTime;
import java.util.ArrayList;
import java.util.HashSet;

/** Arguments: a file, and the kind of database to make there (or "verify", to check it). */
public final class Fixtures {
    public static void main(String[] arguments) throws IOException {
        Path file = Path.of(arguments[0]);
        switch (arguments[1]) {
            case "verify" -> verify(file);
            case "starter" -> brazo.StarterFile.main(arguments);
            case "Access 97" -> Files.write(file, Access97File.bytes());
            default -> {
                try (Database database =
                         DatabaseBuilder.create(Database.FileFormat.V2000, file.toFile())) {
                    fill(database, arguments[1]);
                }
            }
        }
    }

    private static void fill(Database database, String kind) throws IOException {
        var id = new ColumnBuilder("IdEmpleado", DataType.LONG);
        var name = new ColumnBuilder("Nombre", DataType.TEXT).setLengthInUnits(50);
        var table = new TableBuilder("Empleados").addColumn(id).setPrimaryKey("IdEmpleado");
        var nameIndex = new IndexBuilder("PorNombre").addColumns("Nombre");
        switch (kind) {
            case "no table" -> {}
            case "no field" -> table.toTable(database);
            case "linked" -> database.createLinkedTable("Empleados", "other.mdb", "Empleados");
            case "autonumber" -> {
                id.setAutoNumber(true);
                table.addColumn(name).toTable(database).addRow(Column.AUTO_NUMBER, "Ana");
            }
            case "text id" -> {
                id.setType(DataType.TEXT).setLengthInUnits(10);
                table.addColumn(name).addIndex(nameIndex).toTable(database).addRow("007", null);
            }
            case "single id" -> {
                id.setType(DataType.FLOAT);
                table.addColumn(name).toTable(database).addRow(1.5, "Ana");
            }
            case "more fields" -> table.addColumn(name)
                .addColumn(new ColumnBuilder("Alta", DataType.SHORT_DATE_TIME))
                .addColumn(new ColumnBuilder("Sueldo", DataType.MONEY))
                .addColumn(new ColumnBuilder("Notas", DataType.MEMO))
                .addColumn(new ColumnBuilder("Activo", DataType.BOOLEAN))
                .toTable(database)
                .addRow(1, "Ana", LocalDateTime.of(2001, 2, 3, 4, 5, 6), "1234.56",
                        "nota ".repeat(999), true);
            case "defaults" -> table.addColumn(name)
                .addColumn(withDefault("Ciudad", DataType.TEXT, "UCase('Lima')"))
                .addColumn(withDefault("Zona", DataType.TEXT, "Sur"))
                .addColumn(withDefault("Puesto", DataType.TEXT, "Null"))
                .addColumn(withDefault("Clave", DataType.GUID, "GenGUID()"))
                .addIndex(new IndexBuilder("PorClave").addColumns("Clave").setUnique())
                .toTable(database);
            case "unknown default" -> table.addColumn(name)
                .addColumn(withDefault("Autor", DataType.TEXT, "CurrentUser()"))
                .toTable(database);
            case "cascade" -> {
                id.setType(DataType.TEXT).setLengthInUnits(50);
                Table employees = table.addColumn(name).toTable(database);
                relateShifts(employees, DataType.TEXT)
                    .setCascadeUpdates()
                    .setCascadeDeletes()
                    .toRelationship(database);
                for (String key : new String[] {"a", "b"}) {
                    database.getTable("Empleados").addRow(key, "Ana");
                    database.getTable("Turnos").addRow(key);
                }
            }
            case "name rule" -> {
                name.putProperty(PropertyMap.VALIDATION_RULE_PROP, "Len([Nombre])>1");
                addRows(table.addColumn(name).toTable(database), 1);
            }
            case "rules" -> {
                id.putProperty(PropertyMap.DEFAULT_VALUE_PROP, "0");
                id.putProperty(PropertyMap.VALIDATION_RULE_PROP, "<100");
                name.putProperty(PropertyMap.REQUIRED_PROP, true);
                Table employees = addRows(table.addColumn(name).toTable(database), 3);
                relateShifts(employees, DataType.LONG).toRelationship(database);
                database.getTable("Turnos").addRow(1);
            }
            default -> addRows(table.addColumn(name).toTable(database), Integer.parseInt(kind));
        }
    }

    private static ColumnBuilder withDefault(String name, DataType type, String expression) {
        return new ColumnBuilder(name, type)
            .putProperty(PropertyMap.DEFAULT_VALUE_PROP, expression);
    }

    private static RelationshipBuilder relateShifts(Table employees, DataType key)
        throws IOException {
        Table shifts = new TableBuilder("Turnos")
            .addColumn(new ColumnBuilder("Empleado", key))
            .toTable(employees.getDatabase());
        return new RelationshipBuilder(employees, shifts)
            .addColumns("IdEmpleado", "Empleado")
            .setReferentialIntegrity();
    }

    private static Table addRows(Table table, int count) throws IOException {
        var rows = new ArrayList<Object[]>();
        for (int id = 1; id <= count; ++id)
            rows.add(new Object[] {id, "Empleado " + id});
        table.addRows(rows);
        return table;
    }

    /** The rows, the row count and every index must agree. */
    private static void verify(Path file) throws IOException {
        try (Database database = new DatabaseBuilder(file).setReadOnly(true).open()) {
            Table table = database.getTable("Empleados");
            var rows = new HashSet<RowId>();
            table.forEach(row -> rows.add(row.getId()));
            for (Index index : table.getIndexes()) {
                var indexed = new HashSet<RowId>();
                CursorBuilder.createCursor(index).forEach(row -> indexed.add(row.getId()));
                if (!indexed.equals(rows) || rows.size() != table.getRowCount())
                    throw new IOException("The rows disagree with " + index.getName());
            }
        }
    }
}
