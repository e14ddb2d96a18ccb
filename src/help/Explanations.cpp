/*
 * Maps the name of an element of the help screen to the Spanish text that explains it. The
 * screen's mouse handler passes in the object name of the widget under the pointer, or the form's
 * own name where there is no widget, and shows what comes back. The table is built on the first
 * call and only read after that. A name that is not listed yields an empty string, which the
 * handler takes as a sign to leave the present text alone.
 */
#include "Explanations.h"

#include <QHash>

// The lookup is exact, upper and lower case included: "imgQ1" finds its text, "imgq1" finds none.
// A key must therefore change together with the object name in the form, or that element loses its
// explanation without any error. The key "frmAyudaSimulador" stands for the form itself, so its
// text greets a pointer on the bare background.
QString explanationOf(const QString &element)
{
    // The wording is fixed to the character, misspellings and blanks included.
    static const QHash<QString, QString> explanations{
        {"frmAyudaSimulador", "Coloque el mouse sobre cada elemento\r\n"
                              "para saber su funcionemiento"},
        {"imgLateral", "Este cuadro muestra y refleja\r\n"
                       "ilustrativamente los diferentes movimientos \r\n"
                       "que se ejecuten al instante de darle clic a los\r\n"
                       "botones de comando, viendolos de la parte lateral."},
        {"imgSuperior", "Este cuadro muestra y refleja\r\n"
                        "ilustrativamente los diferentes movimientos \r\n"
                        "que se ejecuten al instante de darle clic a los\r\n"
                        "botones de comando, viendolos de la parte superior."},
        {"imgQ1", "Este cuadro permite controlar las posiciones\r\n"
                  "del brazo en el eje x.\r\n"
                  "Al darle clic en el signo mas se reflejara un movimiento en el eje x\r\n"
                  "que simulara que el brazo se mueve hacia atras.\r\n"
                  "Al darle clic en el signo menos se reflejara un movimiento en el eje x\r\n"
                  "que simulara que el brazo se mueve hacia adelante."},
        {"imgQ2", "Este cuadro permite controlar las posiciones\r\n"
                  "del brazo en el eje z.\r\n"
                  "Al darle clic en el signo mas se reflejara un movimiento en el eje z\r\n"
                  "que simulara que el brazo se mueve hacia abajo.\r\n"
                  "Al darle clic en el signo menos se reflejara un movimiento en el eje z\r\n"
                  "que simulara que el brazo se mueve hacia arriba."},
        {"imgQ3",
         "Este cuadro permite controlar las posiciones\r\n"
         "del brazo del codo a la muñeca.\r\n"
         "Al darle clic en el signo mas se reflejara un movimiento en el eje z\r\n"
         "que simulara que una parte del brazo (del codo a la muñeca)se mueve hacia abajo.\r\n"
         "Al darle clic en el signo menos se reflejara un movimiento en el eje z\r\n"
         "que simulara que el brazo se mueve hacia arriba."},
        {"imgQ4", "Este cuadro permite controlar las posiciones\r\n"
                  "de la mano del brazo en el eje z.\r\n"
                  "Al darle clic en el signo mas se reflejara un movimiento en el eje z\r\n"
                  "que simulara que la mano  se mueve hacia abajo.\r\n"
                  "Al darle clic en el signo menos se reflejara un movimiento en el eje z\r\n"
                  "que simulara que la mano se mueve hacia arriba."},
        {"imgX", "Este cuadro muestra las posiciones\r\n"
                 "es decir las coordenadas con respecto al eje x"},
        {"imgY", "Este cuadro muestra las posiciones\r\n"
                 "es decir las coordenadas con respecto al eje y, que es la vista superior"},
        {"imgZ", "Este cuadro muestra las posiciones\r\n"
                 "es decir las coordenadas con respecto al eje Z, que es la vista lateral"},
    };
    // For a missing key, value() returns a default QString and adds nothing to the table.
    return explanations.value(element);
}
