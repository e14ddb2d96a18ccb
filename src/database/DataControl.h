#pragma once

#include "Recordset.h"

#include <QFrame>

#include <memory>

class QLabel;
class QLineEdit;

/// Four buttons that move through a table, around a caption. The current record is shown and
/// edited in the bound boxes: those of the same form whose dynamic property "DataSource" names this
/// control, each for the field in its "DataField".
///
/// It tells the user of each failure itself, and then leaves the typing in the boxes.
class DataControl : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString DatabaseName MEMBER m_databaseName)
    Q_PROPERTY(QString RecordSource MEMBER m_recordSource)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    explicit DataControl(QWidget *parent = nullptr);

    QString Caption() const;
    void setCaption(const QString &caption);

    /// Binds the boxes and shows the first record. Called once, before any other operation.
    void open();

    /// Saves the typing and begins a new record. False if that failed.
    [[nodiscard]] bool AddNew();

    /// Deletes the current record, which stays in the boxes. False if that failed.
    [[nodiscard]] bool Delete();

    /// Saves the typing. False if that failed and the user would rather go on editing.
    [[nodiscard]] bool saveBeforeClosing();

private:
    void addMoveButton(Recordset::Move move, const QString &name, const QString &accessibleName);
    void onMoveClicked(Recordset::Move move);
    Recordset::Texts typing() const;
    Recordset::Outcome save();
    Recordset::Outcome showRecordUnless(Recordset::Outcome failure);
    bool conclude(const Recordset::Outcome &failure);
    void lockBoxesWithoutRecord();
    QString file() const;

    QString m_databaseName;
    QString m_recordSource;
    QLabel *m_caption;
    QMap<QString, QLineEdit *> m_boxes; // by field name
    std::unique_ptr<Recordset> m_recordset;
};
