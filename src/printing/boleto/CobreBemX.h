#pragma once

#include "platform/core/Decimal.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

// The COM boleto component of the accounts that print through it
// ("CobreBemX.ContaCorrente"): the members the boleto form sets, then one
// call that prints every document without a preview. The Windows component
// does not exist here: the implementation below draws each document with the
// boleto page and sends it to the default printer; tests use a recording
// double. Its e-mail defaults (SMTP server and credentials, image URLs) are
// not carried: nothing here sends mail.
namespace korva::boleto::cobrebemx {

struct TEmailFrom {
    QString Endereco, Nome;
};
struct TPadroesEmail {
    QString Assunto;
    TEmailFrom EmailFrom;
    int FormaEnvio = 0;
};
struct TPadroesBoletoEmail {
    TPadroesEmail PadroesEmail;
};
struct TPadroesBoletoImpresso {
    QString LayoutBoleto, HTMLReciboPersonalizado, CaminhoImagensCodigoBarras, ArquivoLogotipo;
    int MargemSuperior = 0;
};
struct TPadroesBoleto {
    TPadroesBoletoEmail PadroesBoletoEmail;
    TPadroesBoletoImpresso PadroesBoletoImpresso;
};

struct TEnderecoEmailSacado {
    QString Nome, Endereco;
};
struct TPadroesBoletoDocumento {
    QString Demonstrativo, InstrucoesCaixa;
};
struct TControleProcessamentoDocumento {
    int Imprime = 0, EnviaEmail = 0, GravaRemessa = 0;
};

// One boleto; dates are "dd/mm/yyyy" texts.
struct TDocumentoCobranca {
    QString NumeroDocumento, NomeSacado, CPFSacado, CNPJSacado, EnderecoSacado, BairroSacado, CidadeSacado, EstadoSacado,
        CepSacado;
    QString DataDocumento, DataVencimento, DataProcessamento;
    platform::Decimal ValorDocumento, ValorJurosDiaAtraso, PercentualJurosDiaAtraso, valorMultaAtraso,
        PercentualMultaAtraso, ValorDesconto, ValorOutrosAcrescimos;
    QString NossoNumero;
    bool CalculaDacNossoNumero = false;
    TPadroesBoletoDocumento PadroesBoleto;
    QList<TEnderecoEmailSacado> EnderecosEmailSacado;
    TControleProcessamentoDocumento ControleProcessamentoDocumento;
};

// Documents keep their place while more are added.
class TDocumentosCobranca {
public:
    void Clear() { documentos_.clear(); }
    TDocumentoCobranca& Add() { return documentos_.emplace_back(); }
    const std::deque<TDocumentoCobranca>& Documentos() const { return documentos_; }

private:
    std::deque<TDocumentoCobranca> documentos_;
};

class ContaCorrente {
public:
    virtual ~ContaCorrente() = default;

    QString CodigoAgencia, NumeroContaCorrente, CodigoCedente;
    QString InicioNossoNumero, FimNossoNumero, ProximoNossoNumero;
    TPadroesBoleto PadroesBoleto;
    TDocumentosCobranca DocumentosCobranca;

    // The most digits of a nosso número whose check digit the component works out.
    virtual int MascaraNossoNumero() const = 0;
    virtual void ImprimeBoletosSemPreview() = 0;
};

inline constexpr const char* kProgIdContaCorrente = "CobreBemX.ContaCorrente";

// What the account's licence names: the bank and portfolio it draws for.
struct LicencaConta {
    QString codigoBanco;
    QString carteira;
};

// Draws each document as a boleto page of the licence's bank and prints it
// on the default printer, one job per document.
class ContaCorrenteImpressora : public ContaCorrente {
public:
    explicit ContaCorrenteImpressora(LicencaConta licenca) : licenca_(std::move(licenca)) {}
    int MascaraNossoNumero() const override { return 11; }
    void ImprimeBoletosSemPreview() override;

private:
    LicencaConta licenca_;
};

// Makes the component of a ProgID, as the automation layer would; raises
// for a ProgID it does not know.
using FabricaComponente = std::function<std::unique_ptr<ContaCorrente>(const QString& progId, const LicencaConta& licenca)>;
FabricaComponente FabricaPadrao();

}  // namespace korva::boleto::cobrebemx
