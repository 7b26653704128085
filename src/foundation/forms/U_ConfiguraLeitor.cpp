/*
 * Edits a serial port's settings in a modal window. The constructor fills the combo boxes, Prepara
 * then selects the entries that match the given port, and ParametroEscolhido reads the choice
 * back. The port is only read here; applying the choice is left to the caller.
 */
#include "src/foundation/forms/U_ConfiguraLeitor.h"

#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_U_ConfiguraLeitor.h"

#include <QSerialPort>

using korva::ParametroLeitor;

namespace {

// The action is bound to the virtual B_GravaClick, which this class overrides to call B_OKClick.
const korva::AcaoJanela kAcoesLeitor[] = {
    {korva::Single, "B_OK", nullptr, "&OK", "Usa estas configurações no leitor", {}, &korva::ComandosJanela::B_GravaClick},
};

// The texts the workstation's row uses, so one routine sets the port from either.
const QStringList kParidades{QStringLiteral("Nenhum"), QStringLiteral("Par"), QStringLiteral("Ímpar"),
                             QStringLiteral("Marca"), QStringLiteral("Espaço")};
// Prepara selects by position, so the order here and in kParidades must stay in step with its
// indexes.
const QStringList kFluxos{QStringLiteral("Nenhum"), QStringLiteral("Hardware"), QStringLiteral("Software")};

}  // namespace

TF_ConfiguraLeitor::TF_ConfiguraLeitor(QObject* owner)
    : TF_Single_Form(owner), ui_(std::make_unique<Ui::TF_ConfiguraLeitor>())
{
    SetName(QStringLiteral("F_ConfiguraLeitor"));
    SetCaption(QStringLiteral("Leitor CodBar"));
    korva::MontaAcoes(*this, *this, korva::Single, ToolBar1, nullptr, kAcoesLeitor, int(std::size(kAcoesLeitor)));
    // The button is looked up by the name given in kAcoesLeitor, so the actions must be built
    // first.
    B_OK = korva::BotaoDaBarra(*ToolBar1, "B_OK");
    // The pointers copied below are valid only once the body has been built from ui_.
    MontaCorpo(*this, *ui_);
    edtPorta = ui_->edtPorta;
    cmbVelocidade = ui_->cmbVelocidade;
    cmbBitsDados = ui_->cmbBitsDados;
    cmbBitsParada = ui_->cmbBitsParada;
    cmbParidade = ui_->cmbParidade;
    cmbControleFluxo = ui_->cmbControleFluxo;
    for (int velocidade : {2400, 4800, 9600, 14400, 19200, 38400})
        cmbVelocidade->addItem(QString::number(velocidade));
    for (int bits = 5; bits <= 8; ++bits)
        cmbBitsDados->addItem(QString::number(bits));
    cmbBitsParada->addItems({QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")});
    cmbParidade->addItems(kParidades);
    cmbControleFluxo->addItems(kFluxos);
}

// Defined here, where the Ui class is complete, because the unique_ptr needs its full type to
// delete it.
TF_ConfiguraLeitor::~TF_ConfiguraLeitor() = default;

void TF_ConfiguraLeitor::Prepara(const QSerialPort& porta)
{
    edtPorta->setText(porta.portName());
    cmbVelocidade->setCurrentText(QString::number(porta.baudRate()));
    cmbBitsDados->setCurrentText(QString::number(int(porta.dataBits())));
    // Indexes follow the items "1", "1.5" and "2": OneAndHalfStop gives 1, and whatever is neither
    // that nor OneStop gives 2.
    cmbBitsParada->setCurrentIndex(porta.stopBits() == QSerialPort::OneStop         ? 0
                                   : porta.stopBits() == QSerialPort::OneAndHalfStop ? 1
                                                                                     : 2);
    // Positions in kParidades: EvenParity selects 1, "Par", and OddParity selects 2, "Ímpar"; no
    // parity falls to the default, "Nenhum".
    switch (porta.parity()) {
    case QSerialPort::EvenParity: cmbParidade->setCurrentIndex(1); break;
    case QSerialPort::OddParity: cmbParidade->setCurrentIndex(2); break;
    case QSerialPort::MarkParity: cmbParidade->setCurrentIndex(3); break;
    case QSerialPort::SpaceParity: cmbParidade->setCurrentIndex(4); break;
    default: cmbParidade->setCurrentIndex(0); break;
    }
    cmbControleFluxo->setCurrentIndex(porta.flowControl() == QSerialPort::HardwareControl   ? 1
                                      : porta.flowControl() == QSerialPort::SoftwareControl ? 2
                                                                                            : 0);
}

ParametroLeitor TF_ConfiguraLeitor::ParametroEscolhido() const
{
    // The values are given by position, so they must keep the order of the fields of
    // ParametroLeitor. Speed and data bits become numbers ("9600" gives 9600), while stop bits
    // stay a text, which keeps "1.5" whole.
    return {edtPorta->text().trimmed(),      cmbVelocidade->currentText().toInt(), cmbBitsDados->currentText().toInt(),
            cmbBitsParada->currentText(),    cmbParidade->currentText(),           cmbControleFluxo->currentText()};
}

void TF_ConfiguraLeitor::B_OKClick() { SetModalResult(platform::ui::mrOk); }
