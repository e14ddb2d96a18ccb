import com.healthmarketscience.jackcess.DataType;
import com.healthmarketscience.jackcess.impl.JetFormat;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.charset.StandardCharsets;
import java.util.List;

/** The smallest readable Access 97 file, made by hand because the library cannot write one. */
final class Access97File {
    private static final JetFormat FORMAT = JetFormat.VERSION_3;
    private static final int TABLES_FOLDER = 0xF000001;

    private final ByteBuffer file = ByteBuffer.allocate(6 * FORMAT.PAGE_SIZE);

    /** One record: 1, "Muñoz". */
    static byte[] bytes() {
        var maker = new Access97File();
        maker.page(0).put(FORMAT.OFFSET_MASKED_HEADER, FORMAT.HEADER_MASK);
        maker.dataPage(1, 0, pageMap(0), pageMap(3), pageMap(5));
        maker.definition(2, 1, List.of("Id", "ParentId", "Flags", "Type", "Name"));
        maker.dataPage(3, 2, row("Tables", TABLES_FOLDER, 0xF000000, 0, 3),
                       row("Empleados", 4, TABLES_FOLDER, 0, 1));
        maker.definition(4, 2, List.of("IdEmpleado", "Nombre"));
        maker.dataPage(5, 4, row("Muñoz", 1));
        return maker.file.array();
    }

    private ByteBuffer page(int number) {
        return file.slice(number * FORMAT.PAGE_SIZE, FORMAT.PAGE_SIZE)
            .order(ByteOrder.LITTLE_ENDIAN);
    }

    /** A table of whole numbers and one text at the end, whose page map is a row of page 1. */
    private void definition(int number, int mapRow, List<String> names) {
        ByteBuffer page = page(number).put(0, (byte) 2);
        page.putShort(FORMAT.OFFSET_NUM_COLS, (short) names.size());
        page.putInt(FORMAT.OFFSET_OWNED_PAGES, 1 << 8 | mapRow);
        page.putInt(FORMAT.OFFSET_FREE_SPACE_PAGES, 1 << 8 | mapRow);
        page.position(FORMAT.OFFSET_INDEX_DEF_BLOCK + names.size() * FORMAT.SIZE_COLUMN_HEADER);
        for (int column = 0; column < names.size(); ++column) {
            String name = names.get(column);
            boolean isText = column == names.size() - 1;
            DataType type =
                isText ? DataType.TEXT : name.equals("Type") ? DataType.INT : DataType.LONG;
            int at = FORMAT.OFFSET_INDEX_DEF_BLOCK + column * FORMAT.SIZE_COLUMN_HEADER;
            page.put(at + FORMAT.OFFSET_COLUMN_TYPE, type.getValue());
            page.put(at + FORMAT.OFFSET_COLUMN_NUMBER, (byte) column);
            page.put(at + FORMAT.OFFSET_COLUMN_FLAGS, (byte) (isText ? 0 : 1));
            page.put(at + FORMAT.OFFSET_COLUMN_FIXED_DATA_OFFSET, (byte) (4 * column));
            page.put(at + FORMAT.OFFSET_COLUMN_LENGTH, (byte) (isText ? 50 : type.getFixedSize()));
            page.put((byte) name.length()).put(name.getBytes(StandardCharsets.ISO_8859_1));
        }
        page.putShort((short) -1);
    }

    private void dataPage(int number, int definitionPage, byte[]... rows) {
        ByteBuffer page = page(number).put(0, (byte) 1).putInt(4, definitionPage);
        page.position(FORMAT.OFFSET_NUM_ROWS_ON_DATA_PAGE).putShort((short) rows.length);
        int start = FORMAT.PAGE_SIZE;
        for (byte[] row : rows) {
            start -= row.length;
            page.putShort((short) start).put(start, row);
        }
    }

    private static byte[] pageMap(int page) {
        return new byte[] {0, 0, 0, 0, 0, (byte) (1 << page)};
    }

    private static byte[] row(String text, int... numbers) {
        int textStart = 1 + 4 * numbers.length;
        int textEnd = textStart + text.length();
        ByteBuffer row = ByteBuffer.allocate(textEnd + 4).order(ByteOrder.LITTLE_ENDIAN);
        row.put((byte) (numbers.length + 1));
        for (int number : numbers)
            row.putInt(number);
        row.put(text.getBytes(StandardCharsets.ISO_8859_1));
        return row.put(new byte[] {(byte) textEnd, (byte) textStart, 1, (byte) 0xFF}).array();
    }
}
