package brazo;

import static com.healthmarketscience.jackcess.PropertyMap.DEFAULT_VALUE_PROP;

import brazo.Refusal.Problem;
import com.healthmarketscience.jackcess.JackcessException;
import com.healthmarketscience.jackcess.PropertyMap;
import com.healthmarketscience.jackcess.expr.EvalException;
import com.healthmarketscience.jackcess.impl.ColumnImpl;
import java.io.IOException;
import java.util.UUID;

/** The default values of a table's fields, where the library reads them differently from Access. */
final class Defaults {
    private Defaults() {}

    /** Restates a field's default for the next new record. The file's own design is not changed. */
    static void prepare(ColumnImpl field) throws IOException, Refusal {
        PropertyMap properties = field.getProperties();
        if (!(properties.getValue(DEFAULT_VALUE_PROP) instanceof String expression))
            return;
        if (expression.matches("(?i)=?GenGUID\\(\\)")) {
            // The usual default of a replication ID, which the library cannot work out.
            properties.put(DEFAULT_VALUE_PROP, "=\"{" + UUID.randomUUID() + "}\"");
        } else if (field.getType().isTextual() && expression.matches("(?i)Null|\\w+\\$?\\(.*\\)")) {
            // Without the sign, the library would store these very words.
            properties.put(DEFAULT_VALUE_PROP, "=" + expression);
        }
        field.getTable().propertiesUpdated();
        try {
            field.generateDefaultValue();
        } catch (JackcessException | EvalException unknown) {
            throw new Refusal(Problem.UNSUPPORTED_DEFAULT, field.getName());
        }
    }
}
