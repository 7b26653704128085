/*
 * Checks one payment item's bank, account and boleto data and reports each failed rule through a
 * callback. Resolve looks the columns up once, and ChecaItemBradesco then reads the current row
 * through them, so it can be called again for each row. The function itself neither stops at the
 * first failure nor returns a verdict: the caller learns the outcome only from the calls to
 * rejeita.
 */
#include "src/bankfiles/remessa/ChecagensBradesco.h"

#include "platform/db/DataSet.h"
#include "src/bankfiles/remessa/TextoRemessa.h"

namespace korva::remessa {

CamposChecagemBradesco CamposChecagemBradesco::Resolve(const platform::db::DataSet& itens)
{
    const auto f = [&](const char* nome) -> F { return itens.FieldByName(QString::fromLatin1(nome)); };
    // Positional initialization: the order must be that of the members in the header. They all
    // share one pointer type, so the compiler would accept two swapped columns.
    return {f("TIPO"),           f("MODALIDADE_PAGAMENTO"), f("CODIGO_BANCO_FORNECEDOR"),
            f("CODIGO_AGENCIA_FORNECEDOR"), f("DIGITO_AGENCIA_FORNECEDOR"), f("CONTA_CORRENTE"),
            f("DIGITO_CONTA_CORRENTE"), f("CARTEIRA"), f("NOSSO_NUMERO"), f("TIPO_DOCUMENTO"),
            f("NUMERO_TITULO"), f("CAMPO_LIVRE"), f("DIGITO_CODIGO_BARRA"), f("CODIGO_INDICE"),
            f("FATOR_VENCIMENTO")};
}

void ChecaItemBradesco(const CamposChecagemBradesco& c, std::initializer_list<const char*> transferencias,
                       const std::function<void(const QString&)>& rejeita)
{
    const QString contaCompleta =
        QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
    const QString modalidade = c.Modalidade->AsString().trimmed();
    const QString banco = c.BancoFornecedor->AsString().trimmed();
    // Compared as a number, so "0237" counts as well; blank or non-numeric text converts to 0 and
    // does not match.
    const bool bradesco = banco.toInt() == 237;
    const bool boleto = modalidade == QStringLiteral("31");
    // The transfer modalities come from the caller because they differ by layout; the other
    // modalities are fixed here.
    const bool transferencia = Em(modalidade, transferencias);
    const bool agencia = !Vazio(c.Agencia->AsString());
    const bool digitoAgencia = !Vazio(c.DigitoAgencia->AsString());
    const bool conta = !Vazio(c.Conta->AsString());
    const bool digitoConta = !Vazio(c.DigitoConta->AsString());

    if ((transferencia || boleto) && banco.isEmpty())
        rejeita(QStringLiteral("Código banco fornecedor incorreto!"));
    // Only a boleto of bank 237 needs the full account with both digits; one of another bank skips
    // this rule and the carteira and Nosso Número checks below.
    if (boleto && bradesco && !(agencia && digitoAgencia && conta && digitoConta))
        rejeita(contaCompleta);
    if (modalidade == QStringLiteral("02") && !(agencia && digitoAgencia))
        rejeita(QStringLiteral("Verifique a Agencia e dígito da Agência!"));
    if (Em(modalidade, {"01", "05"}) && !(agencia && digitoAgencia && conta && digitoConta))
        rejeita(contaCompleta);
    // The agency digit is not required for a transfer, unlike for modalities 01, 02 and 05 above.
    if (transferencia && !(agencia && conta && digitoConta))
        rejeita(QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"));
    if (boleto && bradesco) {
        if (Vazio(c.Carteira->AsString()))
            rejeita(QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"));
        if (Vazio(c.NossoNumero->AsString()))
            rejeita(QStringLiteral(
                "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    }
    // The title number is checked only when all three conditions hold: type "D", modality 01 and
    // document type 01 or 03.
    if (c.Tipo->AsString() == QStringLiteral("D") && modalidade == QStringLiteral("01")
        && Em(c.TipoDocumento->AsString().trimmed(), {"01", "03"}) && !NumeroTituloValido(c.NumeroTitulo->AsString()))
        rejeita(QStringLiteral(
            "Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"));
    if (boleto) {
        // The text that shows whether the barcode was read depends on the bank: Nosso Número for
        // 237, the free field for the others.
        const QString referencia = banco == QStringLiteral("237") ? c.NossoNumero->AsString() : c.CampoLivre->AsString();
        // Four characters or fewer after trimming are refused, so "1234" fails and "12345" passes.
        // The three conditions share one message and give one rejection between them.
        if (referencia.trimmed().size() <= 4 || Vazio(c.DigitoCodigoBarra->AsString())
            || Vazio(c.CodigoIndice->AsString()))
            rejeita(QStringLiteral(
                "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"));
        if (Vazio(c.FatorVencimento->AsString()))
            rejeita(QStringLiteral(
                "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    }
}

}  // namespace korva::remessa
