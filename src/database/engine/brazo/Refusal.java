package brazo;

import java.util.ArrayList;
import java.util.List;

/** Why a request was not carried out. The file is then as it was. */
final class Refusal extends Exception {
    private static final long serialVersionUID = 1;

    /** Failure.cpp has the user's message for each of these names. */
    enum Problem {
        NO_FILE,
        UNREADABLE,
        DAMAGED,
        NO_TABLE,
        LINKED_TABLE,
        NO_FIELD,
        READ_ONLY,
        OLD_FORMAT,
        HARD_LINK,
        IN_USE,
        BUSY,
        WRITE_FAILED,
        UNSUPPORTED_INDEX,
        CONFLICT,
        DUPLICATE_KEY,
        MISSING_KEY,
        MISSING_VALUE,
        NOT_A_WHOLE_NUMBER,
        NOT_A_NUMBER,
        TOO_LONG,
        AUTONUMBER,
        UNSUPPORTED_TYPE,
        UNSUPPORTED_DEFAULT,
        NOT_AS_TYPED,
        RULE,
        RELATIONSHIP,
    }

    private final ArrayList<String> reply = new ArrayList<>();

    Refusal(Problem problem, Object... details) {
        reply.add(problem.name());
        for (Object detail : details)
            reply.add(detail.toString());
    }

    List<String> reply() {
        return reply;
    }
}
