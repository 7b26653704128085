/*
 * Checks a payment row against its paying bank and its title before it is stored, and works out
 * the balances and starting values for new rows. ConfereModalidadeAntesDeGravar runs the checks in
 * a fixed order and stops at the first refusal; an empty optional means the row passed. The row
 * travels by reference and some steps rewrite it, so changes made before a later refusal remain in
 * the caller's row. The remaining public functions are plain calculations on their arguments.
 */
#include "src/payables/RegrasModalidade.h"

#include "src/foundation/core/DigitosVerificadores.h"

#include <QStringList>

#include <algorithm>

namespace korva::titulo_pagar {

namespace {

using platform::Rounding;

// Halves round away from zero, so 10.005 becomes 10.01 and -10.005 becomes -10.01. Amounts go
// through here before being compared, so that fractions of a cent cannot decide the result.
Decimal Centavos(const Decimal& valor) { return valor.Round(2, Rounding::HalfAwayFromZero); }

Decimal NaoNegativo(const Decimal& valor) { return valor.IsNegative() ? Decimal() : valor; }

bool Vazio(const QString& texto) { return texto.isEmpty(); }

bool Em(int numero, std::initializer_list<int> numeros) { return std::find(numeros.begin(), numeros.end(), numero) != numeros.end(); }

// Bank codes are compared as numbers: "033" is 33.
int Banco(const QString& codigo) { return codigo.trimmed().toInt(); }

// Pads the one-digit account types, "1" to "01" and "2" to "02". Other values, the empty one
// included, stay as they are, so running it twice is harmless.
void NormalizaTipoConta(LinhaModalidade& linha)
{
    if (linha.tipoConta == u"1" || linha.tipoConta == u"2")
        linha.tipoConta.prepend(u'0');
}

// One group per pair of paying bank and PIX code: A is 237 with 45, B is 237 with 47, C is 341
// with 45 and D is 341 with 47. A and C need a key, B and D a QR code; only A and B also insist on
// the account type.
enum class GrupoPix { A, B, C, D };

TalvezRecusa ConferePix(LinhaModalidade& linha, GrupoPix grupo)
{
    if (grupo == GrupoPix::A || grupo == GrupoPix::C) {
        // Key type and key both blank get past this test; the required-field tests further down
        // refuse them.
        if (!Vazio(linha.tipoChave) && Vazio(linha.chavePix))
            return Advertencia(QStringLiteral("O tipo de chave está marcado, necessário informar a chave pix."));
        if (linha.tipoChave == u"02" && !linha.chavePix.contains(u'@'))
            return Erro(QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."));
        // The length is measured without surrounding blanks, but the key itself is stored as
        // typed.
        const qsizetype tamanho = linha.chavePix.trimmed().size();
        if (linha.tipoChave == u"03" && tamanho != 14 && tamanho != 11)
            return Erro(QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."));
        // Normalised before the required-field test, so the padded value stays in the row even
        // when that test refuses it.
        NormalizaTipoConta(linha);
        if (grupo == GrupoPix::A
            && (Vazio(linha.tipoChave) || Vazio(linha.chavePix) || Vazio(linha.tipoConta) || Vazio(linha.finalidadeDoc)))
            return Advertencia(QStringLiteral("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço "
                                              "são obrigatórios para a modalidade 45.\r\nFavor Verificar!"));
        if (grupo == GrupoPix::C && (Vazio(linha.tipoChave) || Vazio(linha.chavePix) || Vazio(linha.finalidadeDoc)))
            return Advertencia(QStringLiteral("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios "
                                              "para a modalidade 45.\r\nFavor Verificar!"));
        return std::nullopt;
    }
    NormalizaTipoConta(linha);
    if (grupo == GrupoPix::B && (Vazio(linha.pixQrcode) || Vazio(linha.tipoConta) || Vazio(linha.finalidadeDoc)))
        return Advertencia(QStringLiteral("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios "
                                          "para a modalidade 47.\r\nFavor Verificar!"));
    if (grupo == GrupoPix::D && (Vazio(linha.pixQrcode) || Vazio(linha.finalidadeDoc)))
        return Advertencia(QStringLiteral(
            "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!"));
    return std::nullopt;
}

// Checks the payee's document only when validation is switched on and a name or document is
// present. Type "J" is checked as a CNPJ; any other type, an empty one included, is checked as a
// CPF.
TalvezRecusa ConfereFavorecido(const LinhaModalidade& linha, bool validarCnpjCpf)
{
    if (!validarCnpjCpf)
        return std::nullopt;
    if (linha.razaoSocialFavorecido.trimmed().isEmpty() && linha.cnpjCpfFavorecido.trimmed().isEmpty())
        return std::nullopt;
    if (linha.tipoPessoaFavorecido == u"J") {
        if (linha.cnpjCpfFavorecido.trimmed().isEmpty() || !ValidaCNPJ(linha.cnpjCpfFavorecido))
            return Erro(QStringLiteral("CNPJ do Favorecido inválido !"));
        return std::nullopt;
    }
    if (!ValidaCPF(linha.cnpjCpfFavorecido))
        return Erro(QStringLiteral("CPF do Favorecido inválido !"));
    return std::nullopt;
}

// Step 1: PIX and payee document by paying bank.
TalvezRecusa ConferePorBanco(LinhaModalidade& linha, bool validarCnpjCpf)
{
    // 0 is in none of the exemption lists below, so a row with a non-numeric code still has its
    // payee checked under banks 1, 275, 409 and 341.
    const int codigo = linha.modalidade.trimmed().toInt();  // a code of letters counts as 0
    switch (linha.bancoPagador) {
    case 237:
        if (codigo == 45)
            return ConferePix(linha, GrupoPix::A);
        if (codigo == 47)
            return ConferePix(linha, GrupoPix::B);
        return std::nullopt;
    case 399:
        // Blank text converts to 0, so only a purpose code equal to 22 skips the payee check.
        if (linha.finalidadeDoc.trimmed().toInt() != 22 || linha.finalidadeDoc.trimmed().isEmpty())
            return ConfereFavorecido(linha, validarCnpjCpf);
        return std::nullopt;
    case 1:
        if (!Em(codigo, {11, 16, 17, 18, 21, 22, 23, 24}))
            return ConfereFavorecido(linha, validarCnpjCpf);
        return std::nullopt;
    case 275:
        if (!Em(codigo, {16, 17, 18, 22, 23, 24, 25, 26, 27}))
            return ConfereFavorecido(linha, validarCnpjCpf);
        return std::nullopt;
    case 409:
        if (!Em(codigo, {5, 6, 7}))
            return ConfereFavorecido(linha, validarCnpjCpf);
        return std::nullopt;
    case 341:
        // Unlike 237, this bank can need both checks: code 45 is not in the list, so the payee is
        // checked first and the PIX fields after it.
        if (!Em(codigo, {16, 17, 18, 19, 22, 25, 27, 28}))
            if (auto recusa = ConfereFavorecido(linha, validarCnpjCpf))
                return recusa;
        if (codigo == 45)
            return ConferePix(linha, GrupoPix::C);
        if (codigo == 47)
            return ConferePix(linha, GrupoPix::D);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Refuses the row if the unsettled rows plus this one would exceed the title's net value; reaching
// it exactly is allowed.
TalvezRecusa ConfereValorTotal(const LinhaModalidade& linha, const TituloDaModalidade& titulo,
                               const ContextoGravacaoModalidade& contexto)
{
    Decimal total = contexto.totais.valorTotal - contexto.totais.valorModalidadeBaixada + linha.valor;
    // When editing, the row's former value comes off so that it is not counted twice. With a total
    // of 1000, 200 settled, a new value of 300 and a former one of 250, the result is 850.
    if (contexto.editando)
        total -= contexto.valorAnterior;
    if (Centavos(titulo.valorLiquido) < Centavos(total)) {
        RecusaModalidade recusa = Advertencia(QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"));
        recusa.foco = RecusaModalidade::Foco::ValorBradesco;
        return recusa;
    }
    return std::nullopt;
}

// Compares the bill's amount with the title's value, open value and updated value; matching any
// one of them to the cent is enough. A zero or negative document amount is not compared, nor is a
// row whose supplier bank is 33.
TalvezRecusa ConfereValorBoleto(const LinhaModalidade& linha, const TituloDaModalidade& titulo)
{
    if (Banco(linha.bancoFornecedor) == 33)
        return std::nullopt;
    const Decimal documento = Centavos(linha.valorDocumento);
    if (documento.Sign() <= 0 || documento == Centavos(titulo.valor) || documento == Centavos(titulo.valorAberto)
        || documento == Centavos(titulo.valorAtualizado))
        return std::nullopt;
    RecusaModalidade recusa = Advertencia(QStringLiteral(
        "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!"));
    recusa.foco = RecusaModalidade::Foco::ModalidadeBradesco;
    return recusa;
}

TalvezRecusa ConfereContaBradesco(LinhaModalidade& linha)
{
    if (Banco(linha.bancoFornecedor) != 237 || linha.modalidade != u"31")
        return std::nullopt;
    // The digits are computed from digits only: anything else in the account
    // is refused here rather than failing as a conversion.
    if (!SoDigitos(linha.contaFornecedor) || !SoDigitos(linha.agenciaFornecedor))
        return Advertencia(QStringLiteral("Atenção! A Conta Corrente informada(") + linha.contaFornecedor
                           + QStringLiteral(") possui caracteres especiais. Verifique o cadastro de Entidades!"));
    // Both check digits are recomputed and overwrite what the row held, but only for supplier bank
    // 237 with "31".
    linha.digitoAgenciaFornecedor = DigitoContaBradesco(linha.agenciaFornecedor);
    linha.digitoContaFornecedor = DigitoContaBradesco(linha.contaFornecedor);
    return std::nullopt;
}

TalvezRecusa ConfereMesmoBanco(const LinhaModalidade& linha)
{
    const QString& codigo = linha.modalidade;
    // A blank or non-numeric supplier bank becomes 0 and therefore counts as a different bank in
    // the tests below.
    const int fornecedor = Banco(linha.bancoFornecedor);
    if (linha.bancoPagador == 399) {
        if (QStringList{"01", "02", "05", "07", "34", "30"}.contains(codigo) && fornecedor != 399)
            return Advertencia(
                QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"));
        if ((codigo == u"03" || codigo == u"31") && fornecedor == 399)
            return Advertencia(
                QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"));
    }
    if (linha.bancoPagador == 409 && QStringList{"02", "03", "04"}.contains(codigo) && fornecedor != 409)
        return Advertencia(QStringLiteral(
            "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."));
    return std::nullopt;
}

// A bill paid through "11" needs its bar code and both dates.
TalvezRecusa ConfereContaComCodigoBarra(const LinhaModalidade& linha)
{
    if (linha.modalidade != u"11")
        return std::nullopt;
    if (linha.codigoBarraBoleto.trimmed().isEmpty())
        return Erro(QStringLiteral("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."));
    if (!linha.vencimentoBoleto.isValid())
        return Erro(QStringLiteral("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."));
    if (!linha.pagamentoBoleto.isValid())
        return Erro(QStringLiteral("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."));
    return std::nullopt;
}

}  // namespace

// With 500 available and 600 entered, the remainder is -100, adding is disabled and the wallet
// value is held at zero. The remainder itself is left negative.
SaldoModalidades CalculaSaldoModalidades(const Decimal& disponivel, const Decimal& lancado, bool temLinhas,
                                         bool notaFechada, bool tituloBaixado)
{
    SaldoModalidades saldo;
    saldo.restante = disponivel - lancado;
    saldo.adicionaHabilitado = saldo.restante.Sign() > 0 && !notaFechada;
    // For a settled title, or when rows exist but nothing is available, the wallet value keeps its
    // initial value from SaldoModalidades.
    if (!tituloBaixado) {
        if (!temLinhas)
            saldo.valorCarteira = NaoNegativo(disponivel);
        else if (disponivel.Sign() > 0)
            saldo.valorCarteira = NaoNegativo(saldo.restante);
    }
    return saldo;
}

// Settled rows do not reduce the proposal: an updated value of 1000 with 600 entered, 200 of it
// settled, proposes 600. The result is not clamped and can be negative.
Decimal ValorPropostoNovaModalidade(const Decimal& valorAtualizado, const TotaisModalidade& totais)
{
    return valorAtualizado - (totais.valorTotal - totais.valorModalidadeBaixada);
}

// Anything other than exactly "2", including empty text, gives "1". The result is in the one-digit
// form that NormalizaTipoConta pads.
QString TipoContaNovaModalidade(const QString& tipoContaFornecedor)
{
    return tipoContaFornecedor == u"2" ? QStringLiteral("2") : QStringLiteral("1");
}

TalvezRecusa ConfereModalidadeAntesDeGravar(LinhaModalidade& linha, const TituloDaModalidade& titulo,
                                            const ContextoGravacaoModalidade& contexto)
{
    if (auto recusa = ConferePorBanco(linha, contexto.validarCnpjCpf))
        return recusa;
    if (auto recusa = ConfereValorTotal(linha, titulo, contexto))
        return recusa;
    if (auto recusa = ConfereValorBoleto(linha, titulo))
        return recusa;
    if (auto recusa = ConfereContaBradesco(linha))
        return recusa;
    // Bank 0 matches no case in ConferePorBanco, so a row without a paying bank gets this far and
    // is refused only after the amount checks.
    if (linha.bancoPagador == 0)
        return Erro(QStringLiteral("É necessário informar o Banco! "));
    if (auto recusa = ConfereMesmoBanco(linha))
        return recusa;
    // For payer 33 the bar code survives only with these three codes; with any other it is erased
    // from the row without a message.
    if (linha.bancoPagador == 33 && !QStringList{"11", "30", "31"}.contains(linha.modalidade))
        linha.codigoBarraBoleto.clear();
    if (linha.bancoPagador == 237 && contexto.bradescoCnab240) {
        // Only an empty code is filled in; one already present is kept, even if it differs from
        // the paying bank.
        if (linha.codigoBanco.isEmpty())
            linha.codigoBanco = QStringLiteral("237");
        if (auto recusa = ConfereContaComCodigoBarra(linha))
            return recusa;
    }
    if (linha.bancoPagador == 756) {
        // ConferePorBanco has no case for 756, so the payee is checked here, after the amount and
        // same-bank checks.
        if (auto recusa = ConfereFavorecido(linha, contexto.validarCnpjCpf))
            return recusa;
        if (linha.codigoBanco.isEmpty())
            linha.codigoBanco = QStringLiteral("756");
        if (auto recusa = ConfereContaComCodigoBarra(linha))
            return recusa;
        // The tax reference and INSS parameters belong to "16" alone. Clearing them keeps
        // leftovers from an earlier choice of code out of the row.
        if (linha.modalidade != u"16") {
            linha.numeroReferenciaTributo.clear();
            linha.codigoParametroPagInss.clear();
            linha.descricaoParametroPagInss.clear();
            linha.idParametroPagamentoInss.clear();
        }
    }
    return std::nullopt;
}

}  // namespace korva::titulo_pagar
