#pragma once

#include <QStringList>

/// Why an operation on the database was not done.
struct Failure {
    QString problem; ///< one of the names in Failure.cpp; most come from Refusal.java
    QStringList details;

    /// Somebody else has changed or removed the record since it was read.
    bool isConflict() const { return problem == "CONFLICT"; }

    /// For the user: what is wrong with the database in `file`, and what to do.
    QString message(const QString &file) const;
};
