/*
 * Runs the simulator from four joint boxes, whose text is the input for everything else. A step
 * button only rewrites its box; the box's textChanged signal then leads to onJointChanged, which
 * replaces that joint's matrix in A, redraws the arm and sends the command. Typing takes the same
 * path.
 */
#include "frmInternetCliente.h"
#include "ui_frmInternetCliente.h"

#include "ConnectionCommand.h"
#include "NumberText.h"
#include "TcpClient.h"
#include "Views.h"

namespace {

// Indexed by joint, in the same order as txtQ.
constexpr std::array<char, jointCount> commandTags{'A', 'B', 'C', 'D'};

QPointF toPoint(ViewPoint point)
{
    return {point.x, point.y};
}

} // namespace

frmInternetCliente::frmInternetCliente()
    : ui(std::make_unique<Ui::frmInternetCliente>()), Winsock2(new TcpClient(this))
{
    ui->setupUi(this);

    txtQ = {ui->txtQ1, ui->txtQ2, ui->txtQ3, ui->txtQ4};
    const std::array cmdQMas{ui->cmdQ1Mas, ui->cmdQ2Mas, ui->cmdQ3Mas, ui->cmdQ4Mas};
    const std::array cmdQMenos{ui->cmdQ1Menos, ui->cmdQ2Menos, ui->cmdQ3Menos, ui->cmdQ4Menos};
    for (std::size_t joint = 0; joint < jointCount; ++joint) {
        // A must be complete before the first redraw, which multiplies all its matrices even if
        // one joint has changed. Text that is no number counts as 0 here.
        A[joint] = frameTransform(joint, txtQ[joint]->text().toInt());
        connect(txtQ[joint], &QLineEdit::textChanged, this,
                [this, joint] { onJointChanged(joint); });
        connect(cmdQMas[joint], &QPushButton::clicked, this,
                [this, joint] { onStepClicked(joint, Step::Mas); });
        connect(cmdQMenos[joint], &QPushButton::clicked, this,
                [this, joint] { onStepClicked(joint, Step::Menos); });
    }
    // The tool frame has no joint, so its matrix is set once and stays.
    A[toolFrame] = frameTransform(toolFrame, 0);

    auto *command = new ConnectionCommand(Winsock2, ui->txtIPservidor, ui->txtPuerto, this);
    connect(ui->cmdConectar, &QPushButton::clicked, command, &ConnectionCommand::AlternarConexion);
}

// The client is a child object and is destroyed after ui; it blocks its own signals first, so no
// handler can reach the deleted widgets.
frmInternetCliente::~frmInternetCliente() = default;

void frmInternetCliente::onJointChanged(std::size_t joint)
{
    // The text goes on the wire as it is, so only a plain number may pass: to the arm, "1D2" would
    // be two commands.
    const QString text = txtQ[joint]->text();
    const auto degrees = parseInteger<std::int32_t>(text);
    if (!degrees)
        return;

    // The screen follows the box with or without a connection. Text that was refused above leaves
    // both the arm and the wire as they were.
    A[joint] = frameTransform(joint, *degrees);
    ActualizarPosicion();

    // For example, 45 in the second box becomes "B45". Angles set while disconnected are not sent
    // later on; just the changes are.
    const QString mensajeQ = commandTags[joint] + text;
    if (Winsock2->State() == EstadoConexion::Conectado)
        Winsock2->SendData(mensajeQ);
}

void frmInternetCliente::onStepClicked(std::size_t joint, Step step)
{
    const auto degrees = parseInteger<std::int16_t>(txtQ[joint]->text());
    // setText triggers onJointChanged, so drawing and sending must not be repeated here. From 90,
    // a step up writes "92"; with no result the box keeps its text.
    if (const auto result = degrees ? stepped(*degrees, step) : std::nullopt)
        txtQ[joint]->setText(QString::number(*result));
}

void frmInternetCliente::ActualizarPosicion()
{
    const Frames T = chain(A);
    PictureBox &side = *ui->picLateral;
    PictureBox &top = *ui->picSuperior;
    side.Cls();
    top.Cls();

    const Position end = origin(T[toolFrame]);
    ui->txtPosicionX->setText(formatCoordinate(end.x));
    ui->txtPosicionY->setText(formatCoordinate(end.y));
    ui->txtPosicionZ->setText(formatCoordinate(end.z));

    const auto links = sideView(T, side.ScaleHeight());
    // A circle marks the end of each link but the last, which ends in the hand.
    for (std::size_t frame = 0; frame < frameCount; ++frame) {
        if (frame != toolFrame)
            side.Circle(toPoint(links[frame].to), jointRadius);
        side.Line(toPoint(links[frame].from), toPoint(links[frame].to));
    }

    const ViewLine reach = topView(T, top.ScaleWidth(), top.ScaleHeight());
    top.Line(toPoint(reach.from), toPoint(reach.to));
}
