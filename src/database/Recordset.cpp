/*
 * Keeps the state of one current record and turns each operation into a request to the engine. ask
 * sends the command with the bookmark and splits the reply into a record or a failure; makeCurrent
 * takes over the record only after a success.
 */
#include "Recordset.h"

#include <array>

// The engine and text() must use the same order of fields, as texts are found by position.
Recordset::Recordset(const QString &file, const QString &table, const QStringList &fields)
    : m_engine(QStringList{file, table} + fields), m_fields(fields)
{
    connect(&m_engine, &EngineProcess::died, this, [this] { emit failed({"ENGINE_DIED", {}}); });
}

Recordset::Outcome Recordset::move(Move move)
{
    // In the order of the enum Move, whose value is the index.
    constexpr std::array commands{"first", "previous", "next", "last"};
    return makeCurrent(ask(commands.at(std::size_t(move))));
}

Recordset::Outcome Recordset::AddNew()
{
    // Nobody should be invited to type a record for a table that cannot be opened.
    const Reply reply = ask("last");
    if (!reply.failure) {
        m_state = State::New;
        m_bookmark.clear();
        m_texts.clear();
    }
    return reply.failure;
}

Recordset::Outcome Recordset::Update(const Texts &changes)
{
    if (!hasCurrentRecord())
        return Failure{"NO_RECORD", {}};
    return makeCurrent(ask(m_state == State::New ? "add" : "update", changes));
}

Recordset::Outcome Recordset::Delete()
{
    if (!hasCurrentRecord())
        return Failure{"NO_RECORD", {}};
    // A new record is not in the file yet, so it is dropped without asking the engine.
    const Reply reply = m_state == State::Stored ? ask("delete") : Reply();
    if (!reply.failure)
        leaveRecord();
    return reply.failure;
}

Recordset::Reply Recordset::ask(const QString &command, const Texts &changes)
{
    QStringList request{command, m_bookmark};
    for (const auto &[field, text] : changes.asKeyValueRange())
        request << field << text;

    QStringList words = m_engine.ask(request);
    const QString status = words.takeFirst();
    if (status != "OK")
        return {{}, Failure{status, words}};
    return {words, std::nullopt};
}

Recordset::Outcome Recordset::makeCurrent(const Reply &reply)
{
    if (!reply.failure) {
        // An "OK" without further words means that there is no record to show.
        m_state = reply.record.isEmpty() ? State::NoRecord : State::Stored;
        m_bookmark = reply.record.value(0);
        m_texts = reply.record.mid(1);
    }
    return reply.failure;
}
