/*
 * Turns the name of a problem and its details into the Spanish text that the user reads.
 * explanation finds the template for the name, and message puts the details in and adds the path
 * of the file. The names come from Recordset, from EngineProcess and from the first word of an
 * engine reply, so a name introduced there needs an entry here.
 */
#include "Failure.h"

#include <QHash>

namespace {

/// %1, %2 and %3 stand for the details.
QString explanation(const QString &problem)
{
    // Built at the first call and kept for later ones. The names must match exactly, capitals
    // included. The number of a marker is the place of the detail in the list, so the sender and
    // the template must agree on the order: NO_FIELD takes the table first and the field second.
    static const QHash<QString, QString> explanations{
        {"ENGINE_MISSING", "No se pudo iniciar el motor de la base de datos. Compruebe que Java 17 "
                           "o posterior y Brazo están bien instalados."},
        {"ENGINE_DIED", "El motor de la base de datos se detuvo. La próxima operación lo iniciará "
                        "de nuevo; si estaba guardando, compruebe si el cambio llegó al archivo."},
        {"ENGINE_HUNG", "El motor de la base de datos no responde. La próxima operación lo "
                        "iniciará de nuevo; si estaba guardando, compruebe si el cambio llegó al "
                        "archivo."},
        {"NO_FILE", "No se encontró la base de datos. Ponga el archivo en esta ruta y pulse una "
                    "de las flechas."},
        {"UNREADABLE", "No tiene permiso para leer la base de datos. Revise los permisos del "
                       "archivo y de su carpeta."},
        {"DAMAGED",
         "El archivo no es una base de datos de Access, o está dañado o cifrado. Repárelo con "
         "Access o restaure una copia."},
        {"NO_TABLE", "La base de datos no tiene la tabla «%1». Créela o use otro archivo."},
        {"LINKED_TABLE", "«%1» es una tabla vinculada, y Brazo no sigue vínculos. Use el archivo "
                         "que contiene la tabla."},
        {"NO_FIELD", "La tabla «%1» no tiene el campo «%2». Añádalo o use otro archivo."},
        {"READ_ONLY", "El archivo o su carpeta es de solo lectura. Puede consultar los registros; "
                      "para cambiarlos necesita permiso de escritura en ambos."},
        {"OLD_FORMAT", "El archivo tiene el formato de Access 97. Puede consultar los registros; "
                       "para cambiarlos, conviértalo al de Access 2000."},
        {"HARD_LINK", "El archivo tiene más de un nombre (enlace duro), y guardar los separaría. "
                      "Use un enlace simbólico."},
        {"IN_USE", "Otro programa tiene abierta la base de datos, y escribir ahora podría dañarla. "
                   "Ciérrelo; si ya está cerrado, borre su archivo de bloqueo «%1»."},
        {"BUSY", "Otra copia de Brazo está escribiendo en la base de datos. Inténtelo de nuevo."},
        {"WRITE_FAILED", "No se pudo escribir, y el archivo quedó como estaba. Compruebe que en el "
                         "disco cabe una copia suya; si cabe, repárelo con Access."},
        {"UNSUPPORTED_INDEX", "La tabla tiene un índice que Brazo no sabe actualizar. Compacte la "
                              "base de datos en Access con el orden «General»."},
        {"NO_RECORD", "No hay un registro actual. Elija uno con las flechas o agregue uno nuevo."},
        {"CONFLICT", "Alguien cambió o eliminó este registro mientras usted lo veía, y no se ha "
                     "escrito nada. Use las flechas para ver lo que hay ahora y repita su cambio."},
        {"DUPLICATE_KEY", "Ya hay un registro con ese Id, o con otro valor que no puede "
                          "repetirse. Escriba uno distinto."},
        {"MISSING_KEY", "Falta la clave del registro. Escriba un valor para «%1»."},
        {"MISSING_VALUE", "Falta un valor que la tabla exige. Rellene los dos cuadros; si es de "
                          "otro campo, agregue el registro con Access."},
        {"NOT_A_WHOLE_NUMBER", "«%1» debe ser un número entero entre %2 y %3. Escríbalo sin "
                               "espacios, separadores ni ceros a la izquierda."},
        {"NOT_A_NUMBER", "«%1» debe ser un número. Escríbalo con cifras y, si hace falta, un "
                         "punto decimal."},
        {"TOO_LONG", "«%1» admite como mucho %2 caracteres. Acorte el texto."},
        {"AUTONUMBER", "«%1» es autonumérico y lo asigna la base de datos. Déjelo en blanco en un "
                       "registro nuevo, y como estaba en los demás."},
        {"UNSUPPORTED_TYPE", "«%1» es de un tipo que Brazo no escribe. Cámbielo con Access."},
        {"UNSUPPORTED_DEFAULT", "Brazo no sabe calcular el valor predeterminado de «%1». Agregue "
                                "el registro con Access, o cambie allí ese valor."},
        {"NOT_AS_TYPED", "«%1» no puede guardar ese valor tal como está escrito. Escriba otro."},
        {"RULE", "El registro no cumple una regla de la tabla. Corrija los valores; si la regla es "
                 "de otro campo, use Access."},
        {"RELATIONSHIP", "El cambio rompería una relación con otra tabla. Ajuste antes los "
                         "registros relacionados."},
    };
    // A name without an entry, such as a garbled first word in a reply, is explained as a stopped
    // engine. The table is const, so looking up the fallback adds nothing to it.
    return explanations.value(problem, explanations["ENGINE_DIED"]);
}

} // namespace

// The details may be more than the template uses: those without a marker are left out, as replace
// finds nothing to change. A marker without a detail stays in the text as it is.
QString Failure::message(const QString &file) const
{
    // This is a copy, so filling it in leaves the shared template as it was for the next failure.
    QString text = explanation(problem);
    // arg fills only the "%1" part of "%%1", so index 2 gives the marker "%2". Counting down keeps
    // "%1" from matching the start of a "%10". For NOT_A_WHOLE_NUMBER with Id, 1 and 9, it sets 9,
    // then 1, then Id: «Id» debe ser un número entero entre 1 y 9. Without details the loop does
    // not run.
    for (qsizetype index = details.size(); index > 0; --index)
        text.replace(QString("%%1").arg(index), details[index - 1]);
    // Added after the markers are filled, so a path that contains "%1" is shown unchanged.
    return text + "\n\nArchivo: " + file;
}
