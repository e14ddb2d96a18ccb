package brazo;

import com.healthmarketscience.jackcess.ColumnBuilder;
import com.healthmarketscience.jackcess.DataType;
import com.healthmarketscience.jackcess.Database;
import com.healthmarketscience.jackcess.DatabaseBuilder;
import com.healthmarketscience.jackcess.TableBuilder;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Writes an Access 2000 file with an empty employee table, and never over an existing file. */
public final class StarterFile {
    private StarterFile() {}

    public static void main(String[] arguments) throws IOException {
        Path file = Path.of(arguments[0]);
        Path draft = Path.of(file + "." + ProcessHandle.current().pid());
        try {
            try (Database database =
                     new DatabaseBuilder(draft).setFileFormat(Database.FileFormat.V2000).create()) {
                new TableBuilder("Empleados")
                    .addColumn(new ColumnBuilder("IdEmpleado", DataType.LONG))
                    .addColumn(new ColumnBuilder("Nombre", DataType.TEXT).setLengthInUnits(50))
                    .setPrimaryKey("IdEmpleado")
                    .toTable(database);
            }
            Files.move(draft, file);
        } finally {
            Files.deleteIfExists(draft);
        }
    }
}
