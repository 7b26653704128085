/*
 * Fills the CobreBemX boleto component for one title from its query row, the run's parameter rows
 * and the caller's context. ConfiguraCobreBemX writes what belongs to the account: agency, number
 * range, e-mail and print defaults. AdicionaDocumentoCobreBemX then replaces the component's
 * document list with a single document and picks the receipt layout. Both write into the same
 * ContaCorrente, so whatever one title sets stays there until it is overwritten. The outcome comes
 * back as text, where empty means the document may print.
 */
#include "src/printing/DocumentoCobreBemX.h"

#include "src/foundation/core/Formatacao.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/printing/boleto/CodigoBarraBoleto.h"

namespace korva::impressao {

using namespace korva::boleto::cobrebemx;
using platform::Decimal;

void ConfiguraCobreBemX(ContaCorrente& c, const LinhaBoleto& l, const ParametrosBoleto& p, const AgenciaBoleto& agencia)
{
    // The hyphen is added only for a non-blank digit: agency 1234 with digit 5 gives "1234-5",
    // with a blank digit just "1234".
    c.CodigoAgencia = agencia.codigoAgenciaDefault;
    if (!agencia.digitoAgenciaDefault.trimmed().isEmpty())
        c.CodigoAgencia += u'-' + agencia.digitoAgenciaDefault;
    c.NumeroContaCorrente = l.Texto(QStringLiteral("CONTA_CORRENTE_DEFAULT")) + u'-' + l.Texto(QStringLiteral("DIGITO_CONTA_CORRENTE_DEFAULT"));
    c.CodigoCedente = l.Texto(QStringLiteral("CODIGO_CEDENTE_FORMATADO")).trimmed();
    // Fixed: the real nosso número goes on the document.
    c.InicioNossoNumero = QStringLiteral("1");
    c.FimNossoNumero = QStringLiteral("4");
    c.ProximoNossoNumero = QStringLiteral("2");

    auto& email = c.PadroesBoleto.PadroesBoletoEmail.PadroesEmail;
    email.Assunto = QStringLiteral("Boleto de Cobrança");
    email.EmailFrom.Endereco = l.Texto(QStringLiteral("EMAIL_FINANCEIRO"));
    email.EmailFrom.Nome = l.Texto(QStringLiteral("NOME_EMPRESA"));
    email.FormaEnvio = 0;

    auto& impresso = c.PadroesBoleto.PadroesBoletoImpresso;
    QString caminho = p.caminhoImagensCobreBemX;
    // File names are appended directly to this folder, so it must end in a backslash. An empty
    // path would become a lone "\", and nothing here rejects it: the caller has to check the
    // folder first.
    if (!caminho.endsWith(u'\\'))
        caminho += u'\\';
    impresso.CaminhoImagensCodigoBarras = caminho;
    impresso.ArquivoLogotipo = caminho + QStringLiteral("BannerCBX.gif");
    impresso.MargemSuperior = 3;
}

// The document is added and filled before the nosso número is judged, so a refused title is still
// in the component's list. Callers must test the returned text before printing.
QString AdicionaDocumentoCobreBemX(ContaCorrente& c, const LinhaBoleto& l, const ParametrosBoleto& p,
                                   const ContextoCobreBemX& contexto, FonteObservacao& fonte)
{
    // Drops the previous title's document, so the list holds only the one added below.
    c.DocumentosCobranca.Clear();
    auto& impresso = c.PadroesBoleto.PadroesBoletoImpresso;
    if (!contexto.htmlBanco.isEmpty()) {
        impresso.LayoutBoleto = QStringLiteral("PadraoReciboPersonalizado");
        impresso.HTMLReciboPersonalizado = contexto.htmlBanco;
    } else {
        impresso.LayoutBoleto = QStringLiteral("CarnetReciboTopo");
    }

    TDocumentoCobranca& d = c.DocumentosCobranca.Add();
    d.NumeroDocumento = AjustaNomeArquivo(l.Texto(QStringLiteral("NUMERO_DOCUMENTO")));
    d.NomeSacado = l.Texto(QStringLiteral("NOME_CLIENTE"));
    // CNPJ_CLIENTE carries either kind of number; TIPO_INSCRICAO decides the field. Anything other
    // than "F", blank included, goes out as CNPJ.
    if (l.Texto(QStringLiteral("TIPO_INSCRICAO")) == QLatin1String("F"))
        d.CPFSacado = l.Texto(QStringLiteral("CNPJ_CLIENTE"));
    else
        d.CNPJSacado = l.Texto(QStringLiteral("CNPJ_CLIENTE"));
    d.EnderecoSacado = l.Texto(QStringLiteral("ENDERECO"));
    d.BairroSacado = l.Texto(QStringLiteral("BAIRRO"));
    d.CidadeSacado = l.Texto(QStringLiteral("CIDADE"));
    d.EstadoSacado = l.Texto(QStringLiteral("UF"));
    d.CepSacado = l.Texto(QStringLiteral("CEP"));

    const QString hoje = contexto.hoje.toString(QStringLiteral("dd/MM/yyyy"));
    d.DataDocumento = hoje;
    // A null due date leaves DataVencimento as Add() created it.
    if (!l.Nulo(QStringLiteral("DATA_VENCIMENTO")))
        d.DataVencimento = l.Data(QStringLiteral("DATA_VENCIMENTO")).toString(QStringLiteral("dd/MM/yyyy"));
    d.DataProcessamento = hoje;

    d.ValorDocumento = l.Numero(QStringLiteral("VALOR"));
    // The interest percentage is written once: nothing overwrites it afterwards.
    if (p.calculoMora == QLatin1String("METODO_C"))
        d.PercentualJurosDiaAtraso = l.Numero(QStringLiteral("MORA_DIARIA"));
    else
        d.ValorJurosDiaAtraso = l.Numero(QStringLiteral("MORA_DIARIA"));
    if (p.calculoMulta == QLatin1String("METODO_A"))
        d.PercentualMultaAtraso = l.Numero(QStringLiteral("MULTA"));
    else
        d.valorMultaAtraso = l.Numero(QStringLiteral("MULTA"));

    // With a null observation both keep these defaults: the instructions stay empty and the row's
    // discount is not held back.
    QString observacao;
    int observacaoValorAbatimento = 0;
    if (!contexto.observacao.nula) {
        const ValoresObservacao v = ValoresObservacaoDaLinha(l, contexto.observacao.gerarObsPadraoVariaveis, 0);
        const ObservacaoSubstituida s = SubstituiObservacao(contexto.observacao.texto, v, fonte);
        observacao = s.texto;
        observacaoValorAbatimento = s.observacaoValorAbatimento;
    }

    // The discount goes into its own field only when the parameter is 1 and the substituted
    // observation reported no abatement. With DESCONTO_ABATIMENTO 10, parameter 1 and a reported
    // 1, the field gets zero.
    d.ValorDesconto = (p.descontoAbatimentoBoleto == 1 && observacaoValorAbatimento == 0)
        ? l.Numero(QStringLiteral("DESCONTO_ABATIMENTO"))
        : Decimal();
    d.ValorOutrosAcrescimos = Decimal();
    d.PadroesBoleto.Demonstrativo.clear();
    d.PadroesBoleto.InstrucoesCaixa = observacao;
    d.EnderecosEmailSacado.append(TEnderecoEmailSacado{d.NomeSacado, QString()});
    d.ControleProcessamentoDocumento = {0, 0, 0};

    // The check digit is requested only for a number that fits the mask: with a mask of 10, 8
    // characters qualify, while 11 or none leave the flag untouched.
    d.NossoNumero = contexto.nossoNumero;
    if (!d.NossoNumero.isEmpty() && d.NossoNumero.size() <= c.MascaraNossoNumero())
        d.CalculaDacNossoNumero = true;

    // A nosso número that is no number is refused as well, never sent.
    if (const auto recusa = boleto::RecusaNossoNumero(d.NossoNumero))
        return *recusa;
    return {};
}

}  // namespace korva::impressao
