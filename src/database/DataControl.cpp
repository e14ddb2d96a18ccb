/*
 * Shows one record of a table in the form's text boxes and writes back what is typed there. open
 * ties the boxes to a Recordset; after that, a move or AddNew first saves the boxes that differ
 * from the record, and goes on only if that worked. showRecordUnless refills the boxes after a
 * success, and conclude locks them when there is no record and reports a failure.
 */
#include "DataControl.h"

#include "DriveA.h"
#include "MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace {

using enum Recordset::Move;

/// A triangle in the direction of the move, up against a bar if the move goes to an end.
class MoveButton : public QToolButton
{
public:
    explicit MoveButton(Recordset::Move move) : m_move(move)
    {
        setFixedWidth(20);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        // A click leaves the focus in the text box.
        setFocusPolicy(Qt::NoFocus);
    }

private:
    void paintEvent(QPaintEvent *event) override
    {
        QToolButton::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().buttonText());
        // With the origin in the middle, the mirroring below turns the shape around in place.
        painter.translate(QRectF(rect()).center());
        if (m_move == First || m_move == Previous)
            painter.scale(-1, 1);
        if (m_move == First || m_move == Last) {
            // Triangle and bar together reach from -3 to 5; one step back centres them, from -4 to
            // 4.
            painter.translate(-1, 0);
            painter.drawRect(QRectF(3, -4.5, 2, 9));
        }
        painter.drawPolygon(QPolygonF({{-3, -4.5}, {3, 0}, {-3, 4.5}}));
    }

    Recordset::Move m_move;
};

} // namespace

DataControl::DataControl(QWidget *parent) : QFrame(parent), m_caption(new QLabel)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    m_caption->setIndent(4);

    // Must exist before the first addMoveButton, which adds to layout().
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    addMoveButton(First, "moveFirst", "Primer registro");
    addMoveButton(Previous, "movePrevious", "Registro anterior");
    row->addWidget(m_caption);
    addMoveButton(Next, "moveNext", "Registro siguiente");
    addMoveButton(Last, "moveLast", "Último registro");
}

QString DataControl::Caption() const
{
    return m_caption->text();
}

void DataControl::setCaption(const QString &caption)
{
    m_caption->setText(caption);
}

void DataControl::open()
{
    // The object name and the properties must be set by now. If two boxes name the same field, the
    // one found last is bound.
    for (QLineEdit *box : parentWidget()->findChildren<QLineEdit *>()) {
        if (box->property("DataSource") == objectName())
            m_boxes.insert(box->property("DataField").toString(), box);
    }
    m_recordset = std::make_unique<Recordset>(file(), m_recordSource, m_boxes.keys());
    connect(m_recordset.get(), &Recordset::failed, this, &DataControl::conclude);

    // The form is still loading, so a message has to wait until there is a window to stand over.
    const Recordset::Outcome failure = showRecordUnless(m_recordset->move(First));
    // conclude comes later, through the event loop, so the boxes are locked here already.
    lockBoxesWithoutRecord();
    QMetaObject::invokeMethod(
        this, [this, failure] { conclude(failure); }, Qt::QueuedConnection);
}

bool DataControl::AddNew()
{
    // If the save fails, no new record is begun and the typing stays. After a success the boxes
    // are emptied, as a new record has no texts.
    return conclude(save()) && conclude(showRecordUnless(m_recordset->AddNew()));
}

bool DataControl::Delete()
{
    return conclude(m_recordset->Delete());
}

bool DataControl::saveBeforeClosing()
{
    // Does not go through conclude, so the user gets a single question and not a message before
    // it.
    const Recordset::Outcome failure = save();
    return !failure ||
           confirmDiscard(this, "No se pudo guardar lo escrito.\n\n" + failure->message(file()));
}

void DataControl::addMoveButton(Recordset::Move move, const QString &name,
                                const QString &accessibleName)
{
    auto *button = new MoveButton(move);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    connect(button, &QToolButton::clicked, this, [this, move] { onMoveClicked(move); });
    layout()->addWidget(button);
}

void DataControl::onMoveClicked(Recordset::Move move)
{
    if (conclude(save()))
        conclude(showRecordUnless(m_recordset->move(move)));
}

/// The texts that differ from the current record's.
Recordset::Texts DataControl::typing() const
{
    Recordset::Texts texts;
    for (const auto &[field, box] : m_boxes.asKeyValueRange()) {
        // Without a current record nothing counts as typing, so the texts that stay after Delete
        // are not saved again. For a new record, any box that is not empty counts.
        if (m_recordset->hasCurrentRecord() && box->text() != m_recordset->text(field))
            texts.insert(field, box->text());
    }
    return texts;
}

Recordset::Outcome DataControl::save()
{
    const Recordset::Texts changes = typing();
    // Without changes the engine is not asked, so a new record left blank is simply dropped by the
    // next move.
    return changes.isEmpty() ? std::nullopt : showRecordUnless(m_recordset->Update(changes));
}

Recordset::Outcome DataControl::showRecordUnless(Recordset::Outcome failure)
{
    if (!failure) {
        for (const auto &[field, box] : m_boxes.asKeyValueRange())
            box->setText(m_recordset->text(field));
    }
    return failure;
}

/// Ends an operation, with a message if it failed. True if it succeeded.
bool DataControl::conclude(const Recordset::Outcome &failure)
{
    // No later save could settle a conflict, so the next move must not try one.
    if (failure && failure->isConflict())
        m_recordset->leaveRecord();
    // Comes after leaveRecord, so that a conflict locks the boxes too.
    lockBoxesWithoutRecord();
    if (!failure)
        return true;
    QString message = failure->message(file());
    // After a conflict there is no current record, so typing() is empty and this hint is left out.
    if (!typing().isEmpty())
        message +=
            "\n\nLo escrito sigue en los cuadros. Para renunciar a ello, use Ctrl+Z en ellos.";
    showFailure(this, message);
    return false;
}

void DataControl::lockBoxesWithoutRecord()
{
    for (QLineEdit *box : std::as_const(m_boxes))
        box->setReadOnly(!m_recordset->hasCurrentRecord());
}

QString DataControl::file() const
{
    return pathOnDriveA(m_databaseName);
}
