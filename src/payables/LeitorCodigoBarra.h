#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QVariant>

#include <optional>

// The serial bar-code reader of the payment modality window: one bar code per
// line ending in CR LF, set from the workstation's peripheral settings.
namespace korva::titulo_pagar {

// The *_leitor columns of KORVA_PCP.PARAMETRO_BALANCA as stored.
struct ParametroLeitor {
    QString porta;
    QVariant bitsSegundos;
    QVariant bitsDados;
    QString bitsParada;
    QString paridade;
    QString controleFluxo;
};

// The workstation's row; none when the company and station have no row.
std::optional<ParametroLeitor> LeParametroLeitor(const QVariant& empresa, const QString& estacao);

// The port's settings; values the row does not name keep the port's current
// (design) settings: 9600 baud, 8 data bits, one stop bit, no parity.
void AjustaPorta(QSerialPort& porta, const ParametroLeitor& parametro);

// Which edit of the modality window a read bar code goes to.
enum class DestinoLeitura { Nenhum, Boleto, Conta };
DestinoLeitura DestinoDoCodigoLido(int bancoPagador, bool bradescoCnab240, const QString& modalidade);

// A line no reader sends: a typeable line has 48 digits, a PIX key 77 characters.
inline constexpr qsizetype kTamanhoMaximoLinhaLeitor = 256;

class LeitorCodigoBarra : public QObject {
    Q_OBJECT

public:
    explicit LeitorCodigoBarra(QObject* parent = nullptr);

    QSerialPort& Porta() { return porta_; }
    // Closes the port, sets it from the row and opens it; false when it
    // could not be opened.
    bool Abre(const ParametroLeitor& parametro);
    // Opens the port as it is set.
    bool Abre();
    void Fecha();
    bool Conectado() const { return porta_.isOpen(); }

signals:
    // A line received, trimmed.
    void Pacote(const QString& texto);
    void Conexao(bool conectado);
    // A line longer than kTamanhoMaximoLinhaLeitor: dropped up to its CR LF.
    void LinhaRecusada(const QString& motivo);

private:
    void Le();

    QSerialPort porta_;
    QByteArray pendente_;
    bool descartando_ = false;
};

}  // namespace korva::titulo_pagar
