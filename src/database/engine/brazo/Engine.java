package brazo;

import static java.nio.charset.StandardCharsets.UTF_8;

import com.healthmarketscience.jackcess.Database;
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.net.URLDecoder;
import java.net.URLEncoder;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.StringJoiner;

/**
 * Serves one table of an Access file to the recordset, until its standard input ends.
 *
 * <p>The arguments are the file, the table and the bound fields. Each request and each reply is one
 * line of percent-encoded words with tabs between them. Nothing is kept from one request to the
 * next, so every reply tells what the file holds at that moment.
 *
 * <pre>
 * request   COMMAND BOOKMARK [FIELD TEXT]...   the bookmark is empty where there is none
 * reply     OK [BOOKMARK TEXT...]              the resulting record, if there is one
 *           PROBLEM [DETAIL]...                see Refusal
 * </pre>
 */
public final class Engine {
    private final AccessFile file;
    private final String table;
    private final List<String> fields;

    private Engine(List<String> arguments) {
        file = new AccessFile(Path.of(arguments.get(0)));
        table = arguments.get(1);
        fields = arguments.subList(2, arguments.size());
    }

    public static void main(String[] arguments) throws IOException {
        System.setProperty("org.apache.commons.logging.Log",
                           "org.apache.commons.logging.impl.NoOpLog");
        // Access 97 stores text in the Windows code page, not in Unicode.
        System.setProperty(Database.CHARSET_PROPERTY_PREFIX + "VERSION_3", "windows-1252");

        var engine = new Engine(List.of(arguments));
        var input = new BufferedReader(new InputStreamReader(System.in, UTF_8));
        for (String line = input.readLine(); line != null; line = input.readLine())
            System.out.println(encode(engine.answer(decode(line))));
    }

    private List<String> answer(List<String> request) {
        try {
            var reply = new ArrayList<>(List.of("OK"));
            reply.addAll(carryOut(request));
            return reply;
        } catch (Refusal refusal) {
            return refusal.reply();
        }
    }

    private List<String> carryOut(List<String> request) throws Refusal {
        Bookmark record = Bookmark.parse(request.get(1));
        Map<String, String> typed = new LinkedHashMap<>();
        for (int word = 2; word < request.size(); word += 2)
            typed.put(request.get(word), request.get(word + 1));

        return switch (request.get(0)) {
            case "first" -> file.read(database -> records(database).first());
            case "last" -> file.read(database -> records(database).last());
            case "previous" -> file.read(database -> records(database).previous(record));
            case "next" -> file.read(database -> records(database).next(record));
            case "add" -> file.change(database -> records(database).add(typed));
            case "update" -> file.change(database -> records(database).update(record, typed));
            case "delete" -> file.change(database -> records(database).delete(record));
            default -> throw new IllegalArgumentException(request.get(0));
        };
    }

    private Records records(Database database) throws IOException, Refusal {
        return new Records(database, table, fields);
    }

    private static List<String> decode(String line) {
        var words = new ArrayList<String>();
        for (String word : line.split("\t", -1))
            words.add(URLDecoder.decode(word, UTF_8));
        return words;
    }

    private static String encode(List<String> words) {
        var line = new StringJoiner("\t");
        for (String word : words)
            line.add(URLEncoder.encode(word, UTF_8).replace("+", "%20"));
        return line.toString();
    }
}
