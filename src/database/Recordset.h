#pragma once

#include "EngineProcess.h"
#include "Failure.h"

#include <QMap>

#include <optional>

/// Some fields of one table in an Access file, as texts, with at most one current record.
///
/// An operation returns its failure, or nothing if it succeeded. A failure leaves the file and the
/// current record as they were.
class Recordset : public QObject
{
    Q_OBJECT

public:
    enum class Move { First, Previous, Next, Last };
    using Outcome = std::optional<Failure>;
    using Texts = QMap<QString, QString>; ///< by field name

    Recordset(const QString &file, const QString &table, const QStringList &fields);

    bool hasCurrentRecord() const { return m_state != State::NoRecord; }

    /// What the current record held when it was read or saved; empty for a new one.
    QString text(const QString &field) const { return m_texts.value(m_fields.indexOf(field)); }

    /// Stops at either end. A new record that has not been saved is dropped.
    [[nodiscard]] Outcome move(Move move);

    /// Begins a new record behind the last. Only Update writes it.
    [[nodiscard]] Outcome AddNew();

    /// Saves these fields of the current record, exactly as given or not at all.
    [[nodiscard]] Outcome Update(const Texts &changes);

    /// Removes the current record, and leaves it.
    [[nodiscard]] Outcome Delete();

    /// There is no current record afterwards, and moves go on from where it was.
    void leaveRecord() { m_state = State::NoRecord; }

signals:
    /// Something has failed between two operations.
    void failed(const Failure &failure);

private:
    enum class State { NoRecord, Stored, New };

    /// The words of a reply that follow its "OK", or why there are none.
    struct Reply {
        QStringList record;
        Outcome failure;
    };

    Reply ask(const QString &command, const Texts &changes = {});
    Outcome makeCurrent(const Reply &reply);

    EngineProcess m_engine;
    QStringList m_fields;
    State m_state = State::NoRecord;
    QString m_bookmark; // the engine's name for the record last read, and what it held then
    QStringList m_texts;
};
