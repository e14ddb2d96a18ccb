package brazo;

import brazo.Refusal.Problem;
import com.healthmarketscience.jackcess.Column;
import com.healthmarketscience.jackcess.DataType;
import java.math.BigDecimal;
import java.math.BigInteger;

/** Between a field's value and the text of its box. A null value is an empty box. */
final class FieldText {
    private FieldText() {}

    static String show(Column field, Object value) {
        if (value == null)
            return "";
        if (value instanceof Byte small)
            return Integer.toString(Byte.toUnsignedInt(small));
        if (value instanceof Number number && Double.isFinite(number.doubleValue()))
            return new BigDecimal(number.toString()).stripTrailingZeros().toPlainString();
        boolean isPadded = field.getType() == DataType.TEXT && !field.isVariableLength();
        return isPadded ? value.toString().stripTrailing() : value.toString();
    }

    /** Strict, because the library would round, clamp or replace a value without a word. */
    static Object parse(Column field, String text) throws Refusal {
        if (field.isAutoNumber())
            throw new Refusal(Problem.AUTONUMBER, field.getName());
        if (text.isEmpty())
            return null;
        return switch (field.getType()) {
            case BYTE -> wholeNumber(field, text, 0, 255);
            case INT -> wholeNumber(field, text, Short.MIN_VALUE, Short.MAX_VALUE);
            case LONG -> wholeNumber(field, text, Integer.MIN_VALUE, Integer.MAX_VALUE);
            case BIG_INT -> wholeNumber(field, text, Long.MIN_VALUE, Long.MAX_VALUE);
            case FLOAT, DOUBLE, MONEY, NUMERIC -> number(field, text);
            case TEXT -> limitedText(field, text);
            case MEMO, GUID -> text;
            default -> throw new Refusal(Problem.UNSUPPORTED_TYPE, field.getName());
        };
    }

    private static long wholeNumber(Column field, String text, long min, long max) throws Refusal {
        if (text.matches("0|-?[1-9][0-9]{0,18}")) {
            var value = new BigInteger(text);
            long fitted = value.longValue();
            if (value.bitLength() < Long.SIZE && fitted >= min && fitted <= max)
                return fitted;
        }
        throw new Refusal(Problem.NOT_A_WHOLE_NUMBER, field.getName(), min, max);
    }

    private static BigDecimal number(Column field, String text) throws Refusal {
        if (!text.matches("-?[0-9]+(\\.[0-9]+)?"))
            throw new Refusal(Problem.NOT_A_NUMBER, field.getName());
        return new BigDecimal(text);
    }

    private static String limitedText(Column field, String text) throws Refusal {
        if (text.length() > field.getLengthInUnits())
            throw new Refusal(Problem.TOO_LONG, field.getName(), field.getLengthInUnits());
        return text;
    }
}
