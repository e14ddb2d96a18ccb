package brazo;

import com.healthmarketscience.jackcess.impl.PageChannel;
import com.healthmarketscience.jackcess.impl.RowIdImpl;
import com.healthmarketscience.jackcess.impl.TableImpl;
import java.io.IOException;
import java.nio.ByteBuffer;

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

    /** Notes where a record's data lies before a change. */
    OverflowSlot(TableImpl table, RowIdImpl record) throws IOException {
        this.table = table;
        this.record = record;
        slot = locateData();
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

    /** Null for a deleted record. */
    private RowIdImpl locateData() throws IOException {
        TableImpl.RowState state = table.createRowState();
        return TableImpl.positionAtRowData(state, record) == null ? null : state.getFinalRowId();
    }
}
