#pragma once

#include "platform/core/Decimal.h"
#include "src/foundation/data/RotinasFinanceiro.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// Cheques of a bank movement on the workstation's cheque printer. The brand
// of the workstation's row picks one printer family, compared exactly
// ("tsp" is no brand): escape sequences written to the port, or one of the
// two vendor libraries. Those libraries exist only for Windows; here each is
// an interface whose implementation writes the calls it would make, one line
// per call, to the port.
namespace korva::pagamento {

// What a cheque prints of its movement, as the movement query gives it.
struct DadosCheque {
    QString codigoBanco;             // three digits
    QString digitoImpressoraCheque;  // the bank in the printer's table
    QString nominal;
    QString data;                    // DDMMYY
    QString dataSchalter;            // DDMMYYYY: good-for date, else the movement's
    QString valor;                   // cents, plain digits
    QString valorSchalter;           // cents, 14 digits
    platform::Decimal valorDecimal;
};

// The movement's cheque data; empty when there is no such movement.
std::optional<DadosCheque> LeDadosCheque(qint64 sequencialMovimento);

// The amount as the locale shows it: thousands separator and two decimals.
QString ValorFormatadoCheque(const platform::Decimal& valor);

// A device the bytes go to. It must exist: a missing device is an error,
// never a new file. Each write is flushed.
class PortaCheque {
public:
    explicit PortaCheque(QString caminho) : caminho_(std::move(caminho)) {}
    ~PortaCheque();
    PortaCheque(const PortaCheque&) = delete;
    PortaCheque& operator=(const PortaCheque&) = delete;
    // False when the device cannot be opened for writing.
    bool Abre();
    // Raises platform::Exception with the system's reason when it fails.
    void AbreOuFalha();
    void Escreve(const QByteArray& bytes);
    void Fecha();
    const QString& Caminho() const { return caminho_; }

private:
    QString caminho_;
    int fd_ = -1;
};

// One printer family.
class ImpressoraCheque {
public:
    virtual ~ImpressoraCheque() = default;
    virtual void Imprime(const DadosCheque& dados, const QString& cidade) = 0;
};

// Escape sequences: ESC @, currency names, bank, payee, city, date, value.
class ImpressoraChequeEscape : public ImpressoraCheque {
public:
    explicit ImpressoraChequeEscape(QString porta) : porta_(std::move(porta)) {}
    // An open or write failure raises to the caller.
    void Imprime(const DadosCheque& dados, const QString& cidade) override;

private:
    QString porta_;
};

// The calls of the BEMATECH library.
class BibliotecaBematech {
public:
    virtual ~BibliotecaBematech() = default;
    // 0: the port cannot be opened.
    virtual int IniciaPorta(const QString& porta) = 0;
    // 0 communication failure, -2 invalid parameter, -3 bank not in the printer's file.
    virtual int ImprimeCheque(const QString& banco, const QString& valor, const QString& favorecido,
                              const QString& cidade, const QString& data, const QString& mensagem) = 0;
};

// The calls of the SCHALTER library.
class BibliotecaSchalter {
public:
    virtual ~BibliotecaSchalter() = default;
    virtual void ChangePort(int indice) = 0;
    virtual int SendBank(const QString& banco) = 0;
    virtual int SendCity(const QString& cidade) = 0;
    virtual int SendDate(int zero, const QString& dia, const QString& mes, const QString& ano) = 0;
    virtual int SendName(const QString& favorecido) = 0;
    // 0: communication failure.
    virtual int SendValor(const QString& valor) = 0;
};

// The libraries' calls written as lines ("Nome(arg1;arg2)") to the port;
// a port that cannot be written answers as a failed call.
class BematechNaPorta : public BibliotecaBematech {
public:
    explicit BematechNaPorta(QString porta) : porta_(std::move(porta)) {}
    int IniciaPorta(const QString& porta) override;
    int ImprimeCheque(const QString& banco, const QString& valor, const QString& favorecido, const QString& cidade,
                      const QString& data, const QString& mensagem) override;

private:
    QString porta_;
};

class SchalterNaPorta : public BibliotecaSchalter {
public:
    explicit SchalterNaPorta(QString porta) : porta_(std::move(porta)) {}
    void ChangePort(int indice) override;
    int SendBank(const QString& banco) override;
    int SendCity(const QString& cidade) override;
    int SendDate(int zero, const QString& dia, const QString& mes, const QString& ano) override;
    int SendName(const QString& favorecido) override;
    int SendValor(const QString& valor) override;

private:
    QString porta_;
};

class ImpressoraChequeBematech : public ImpressoraCheque {
public:
    ImpressoraChequeBematech(QString porta, BibliotecaBematech& biblioteca)
        : porta_(std::move(porta)), biblioteca_(biblioteca) {}
    // Shows its messages; raises nothing.
    void Imprime(const DadosCheque& dados, const QString& cidade) override;

private:
    QString porta_;
    BibliotecaBematech& biblioteca_;
};

class ImpressoraChequeSchalter : public ImpressoraCheque {
public:
    ImpressoraChequeSchalter(QString porta, BibliotecaSchalter& biblioteca)
        : porta_(std::move(porta)), biblioteca_(biblioteca) {}
    void Imprime(const DadosCheque& dados, const QString& cidade) override;

private:
    QString porta_;
    BibliotecaSchalter& biblioteca_;
};

// "COM1".."COM4" give 0..3; any other port 0.
int IndicePortaSchalter(const QString& porta);

// The family of the brand ("TSP", "BEMATECH", "SCHALTER", exactly); none
// for any other brand.
enum class FamiliaCheque { Nenhuma, Escape, Bematech, Schalter };
FamiliaCheque FamiliaDaMarca(const QString& marca);

// Prints the cheque of the movement on the configured printer. Nothing for
// a missing movement or an unknown brand. City: the company filter's for
// the escape family (empty for "<Todas>"), the local company's for the
// libraries.
void Impressao_Cheque(qint64 sequencialMovimento, const TParametrizacaoImpressoraCheque& impressora,
                      const QString& cidadeEmpresa, const QString& cidadeLocal);

}  // namespace korva::pagamento
