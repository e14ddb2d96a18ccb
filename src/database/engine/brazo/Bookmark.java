package brazo;

import com.healthmarketscience.jackcess.Row;
import com.healthmarketscience.jackcess.impl.RowIdImpl;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.UUID;

/** Where a record lies in the file, and a fingerprint of all that it held when it was read. */
record Bookmark(RowIdImpl place, String fingerprint) {
    static Bookmark of(Row row) {
        var content = new StringBuilder();
        for (Object value : row.values()) {
            String text = Arrays.deepToString(new Object[] {value});
            content.append(value == null ? 0 : text.length()).append(text);
        }
        UUID hash = UUID.nameUUIDFromBytes(content.toString().getBytes(StandardCharsets.UTF_8));
        return new Bookmark((RowIdImpl) row.getId(), hash.toString());
    }

    /** Reads what toString() wrote. An empty text is no bookmark. */
    static Bookmark parse(String text) {
        if (text.isEmpty())
            return null;
        String[] parts = text.split("/");
        var place = new RowIdImpl(Integer.parseInt(parts[0]), Integer.parseInt(parts[1]));
        return new Bookmark(place, parts[2]);
    }

    @Override
    public String toString() {
        return place.getPageNumber() + "/" + place.getRowNumber() + "/" + fingerprint;
    }
}
