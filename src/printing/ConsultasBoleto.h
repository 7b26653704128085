#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>

// The statements of a boleto run: the title query in its two texts (with the
// blocks CRITERIO-00, titles of list 10, and CRITERIO-01, invoices of list 9,
// both on), the order lines, the run's parameter rows and the per-title rows.
namespace korva::impressao {

inline constexpr const char* kBlocoTitulos = "CRITERIO-00";
inline constexpr const char* kBlocoNotas = "CRITERIO-01";
inline constexpr int kListaNotasBoleto = 9;
inline constexpr int kListaTitulosBoleto = 10;
inline constexpr int kListaNotasDuplicata = 8;

// Q_Impressao_Boleto_Laser and Q_Impressao_Boleto_Avulsa_Laser as designed.
QString SqlBoletoLaser();
QString SqlBoletoAvulso();
// The text of a run: both blocks off, then the origin's on, and its order line.
QString SqlDaOrigem(const QString& sqlDesenhado, const QString& origem);
// The laser print's text: the invoices of list 9, by invoice number.
QString SqlImpressaoLaser(const QString& sqlDesenhado);
// The web service's boleto data as designed (both blocks on, no order), with
// "Brasil" as SacadoEnderecoPais; the outer alias is T.
QString SqlDadosBoletoDesenhado();

// The run's parameter rows, read once for the first title.
struct ParametrosBoleto {
    QString metodoFaturamento, calculoMora, calculoMulta;
    int descontoAbatimentoBoleto = 0;          // Q_Parametros
    QString descontoAbatimentoBoletoTexto;     // as stored ("" when null)
    bool temParametrosFinanceiro = false;      // Q_ParametrosFinanceiro
    int imprimeComprovanteEntrega = 0;
    QString imprimeComprovanteEntregaTexto;
    QString caminhoImagensCobreBemX;           // empty when null
    QString cedente, cgc, endereco, cep, bairro, cidade, uf;  // Q_DadosCedente
};
ParametrosBoleto LeParametrosBoleto(const QVariant& codigoEmpresa, const QVariant& empresaLocal);
// Q_ParametrosFinanceiro alone, read again for another company.
void LeParametrosFinanceiro(ParametrosBoleto& parametros, const QVariant& codigoEmpresa);

// Q_AgenciaBoleto: the default and the correspondent account's agency data.
struct AgenciaBoleto {
    QString codigoAgenciaDefault, digitoAgenciaDefault, codigoAgenciaCorrespondente, digitoAgenciaCorrespondente,
        numeroContaCorrespondente, digitoContaCorrespondente, postoAgencia;
};
AgenciaBoleto LeAgenciaBoleto(const QVariant& contaDefault, const QVariant& contaCorrespondente);

// Q_Observacao_Banco: the account's observation when it uses its own, else the bank's.
struct ObservacaoBanco {
    bool nula = true;
    QString texto;
    int gerarObsPadraoVariaveis = 0;
};
ObservacaoBanco LeObservacaoBanco(const QVariant& banco, const QVariant& contaCorrente);
// Its text: parameters BANCO and SEQUENCIAL_CONTA_CORRENTE.
QString SqlObservacaoBanco();

// Q_Duplicata: the duplicates of the invoices in list 8.
QString SqlDuplicata();

}  // namespace korva::impressao
