#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The boleto as the composition fills it: payee, payer, guarantor, the
// payee's account and bank, dates, values and instruction lines. A new
// object holds the design values; the bar code, the typeable line and the
// page are made from it (CodigoBarraBoleto, PaginaBoleto).
namespace korva::boleto {

enum class Aceite { Sim, Nao };
enum class TipoInscricao { PessoaFisica, PessoaJuridica };
enum class EspecieDocumento { Recibo, DuplicataMercantil, DuplicataMercantilIndicacao, Fatura };

struct EnderecoBoleto {
    QString Rua, Complemento, Bairro, Cidade, Estado, CEP;
};

struct PessoaBoleto {
    QString Nome;
    TipoInscricao Tipo = TipoInscricao::PessoaFisica;
    QString NumeroCPFCGC;
    EnderecoBoleto Endereco;
};

struct ContaBoleto {
    QString CodigoBanco;  // as drawn (banks 107 and 741 are drawn as 237)
    QString CodigoAgencia, DigitoAgencia, NumeroConta, DigitoConta, TipoConta;
    QString CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente, NumeroContaCorrespondente,
        DigitoContaCorrespondente, PostoAgencia;
    QString BancoCorrespondente, UsoBanco, CIP = QStringLiteral("000"), BoletoResponsabilidade = QStringLiteral("B");
    int ImprimirDigitoBoleto = 0;
    int NossoNumeroRegraPadrao = 0;
    // Bank 453 only.
    QString TipoContrato, NumeroContrato, DigitoContrato;
};

struct CedenteBoleto : PessoaBoleto {
    QString CodigoCedente, DigitoCodigoCedente, CodigoConvenio, IdentificacaoEmpresa, CodigoEmpresaBanco;
    QString EnderecoCedente;
    QString LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;
    ContaBoleto Conta;
};

struct TituloBoleto {
    QString LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    Aceite AceiteDocumento = Aceite::Nao;
    bool ImprimeComprovanteEntrega = false;
    EspecieDocumento Especie = EspecieDocumento::Recibo;
    int TipoIdentificadorBoleto = 4;
    int CobrancaRegistrada = 1;

    QDate DataVencimento, DataDocumento, DataDesconto, DataAbatimento;
    QDateTime DataProcessamento;
    QString DataJuliana, Parcela, Carteira, NumeroDocumento, NossoNumero;
    // Four decimals, as the component keeps money.
    platform::Decimal ValorDocumento, ValorAbatimento, ValorDesconto, ValorMoraJuros, DescontoAbatimento;

    int GeraObsevacaoPadraoVariaveis = 0;
    QStringList Instrucoes;

    CedenteBoleto Cedente;
    PessoaBoleto Sacado, SacadoAvalista;
};

// The two-letter abbreviation printed in the "Espécie Doc." box.
QString SiglaEspecie(EspecieDocumento especie);

}  // namespace korva::boleto
