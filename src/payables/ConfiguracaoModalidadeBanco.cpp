/*
 * Chooses, for a paying bank and the modality in the row, which tab the window shows and which of
 * its fields are enabled. Each bank has a function that reads the modality, fills a fresh screen
 * description and may also write defaults into the row, so calling it is not a mere query. The
 * small helpers set up the kinds of page that banks have in common: tax, boleto, bill and account
 * credit. A modality outside a bank's lists, like a bank without a function, gives the default
 * description.
 */
#include "src/payables/ConfiguracaoModalidadeBanco.h"

#include "src/payables/CodigoBarraArrecadacao.h"
#include "src/payables/PadroesModalidadeBanco.h"

namespace korva::titulo_pagar {

namespace {

const QString kCompensacao = QStringLiteral("CODIGO_COMPENSACAO");

bool Editavel(EstadoLinha estado) { return estado != EstadoLinha::Consulta; }

// "700" (DOC) for 03 and 05, "018" (TED) for the others.
QString CamaraFixa(const QString& codigo)
{
    return codigo == u"03" || codigo == u"05" ? QStringLiteral("700") : QStringLiteral("018");
}

void Tributo(TelaModalidadeBanco& tela, const QString& pagina, const QString& codigo)
{
    tela.pagina = pagina;
    tela.painelNomeVisivel = false;
    // 16 and 18 take a full date of eight digits, such as 31012024; the other tax codes take month
    // and year in six, such as 012024. Label and length must change together.
    const bool dataCompleta = codigo == u"16" || codigo == u"18";
    tela.rotuloExercicio = dataCompleta ? QStringLiteral("Exercício (DDMMAAAA)") : QStringLiteral("Exercício (MMAAAA)");
    tela.tamanhoExercicio = dataCompleta ? 8 : 6;
    tela.referenciaTributoVisivel = codigo == u"16";
}

void Boleto(TelaModalidadeBanco& tela, const QString& pagina)
{
    tela.pagina = pagina;
    tela.carregaCamposCodigoBarra = true;
}

void Conta(TelaModalidadeBanco& tela, const QString& pagina, bool linhaDigitavel)
{
    tela.pagina = pagina;
    tela.contaPorLinhaDigitavel = linhaDigitavel;
}

// toInt() gives 0 for an empty or non-numeric text, so both count as no bank, while " 041 " counts
// as bank 41.
bool TemBancoFornecedor(const LinhaColunas& linha)
{
    return linha.Texto(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed().toInt() > 0;
}

TelaModalidadeBanco Banrisul(LinhaColunas& linha, EstadoLinha estado, bool linhaDigitavel)
{
    TelaModalidadeBanco tela;
    // Only a new row is cleared, and before any rule below writes to it; a stored row keeps its
    // clearing house and key type.
    if (estado == EstadoLinha::Insercao) {
        linha.Limpa(kCompensacao);
        linha.Limpa(QStringLiteral("TIPO_CHAVE"));
    }
    const QString codigo = linha.Texto(QStringLiteral("MODALIDADE_PAGAMENTO"));
    if (NaLista(codigo, QStringLiteral("01, 03, 05, 10, 41, 43, 45"))) {
        tela.pagina = QStringLiteral("tabBanrisulContaCorrente");
        tela.saiBancoFornecedor = TemBancoFornecedor(linha);
        // Of this page's codes, only 01 and 10 leave the clearing house for the user to choose.
        tela.camaraHabilitada = !NaLista(codigo, QStringLiteral("03, 05, 41, 43, 45"));
        // 03 and 05 get "700", 41 and 43 get "018". 01 is on the list but excluded by the last
        // condition, so it keeps what the row holds, as 10 does.
        if (NaLista(codigo, QStringLiteral("01, 03, 05, 41, 43")) && Editavel(estado) && codigo != u"01")
            linha.Escreve(kCompensacao, CamaraFixa(codigo));
        // PIX has a clearing house of its own, which CamaraFixa does not know: it would give "018"
        // for 45.
        if (codigo == u"45") {
            tela.pixHabilitado = true;
            if (Editavel(estado))
                linha.Escreve(kCompensacao, QStringLiteral("009"));
        }
        // Set for every modality of this page, not just for PIX.
        tela.clicaTipoChave = true;
    } else if (NaLista(codigo, QStringLiteral("20, 30, 31"))) {
        Boleto(tela, QStringLiteral("tabBanrisulTT"));
    } else if (codigo == u"11") {
        Conta(tela, QStringLiteral("tabBanrisulContasTributosComCodigoBarras"), linhaDigitavel);
    } else if (NaLista(codigo, QStringLiteral("16, 17, 18"))) {
        Tributo(tela, QStringLiteral("tabBanrisulTributo"), codigo);
    }
    return tela;
}

TelaModalidadeBanco Safra(LinhaColunas& linha, EstadoLinha estado)
{
    TelaModalidadeBanco tela;
    if (estado == EstadoLinha::Insercao) {
        linha.Limpa(kCompensacao);
        linha.Limpa(QStringLiteral("TIPO_CHAVE"));
    }
    const QString codigo = linha.Texto(QStringLiteral("MODALIDADE_PAGAMENTO"));
    if (NaLista(codigo, QStringLiteral("CC, DOC, TED, CHQ"))) {
        tela.pagina = QStringLiteral("tabSafraContaCorrente");
        // An administrative cheque goes through no clearing house, so the group is hidden and the
        // field is left alone.
        tela.camaraVisivel = codigo != u"CHQ";
        if (codigo == u"CHQ") {
            tela.tituloPagina = QStringLiteral("Cheque Administrativo");
        } else {
            tela.tituloPagina = QStringLiteral("DOC / TED / Crédito em Conta");
            tela.camaraHabilitada = false;
            // The user cannot change the group here, so the code follows from the modality: DOC
            // gives "01", TED "02" and CC "03".
            linha.Escreve(kCompensacao, codigo == u"DOC" ? QStringLiteral("01")
                                        : codigo == u"TED" ? QStringLiteral("02") : QStringLiteral("03"));
        }
        tela.saiBancoFornecedor = TemBancoFornecedor(linha);
        // These two are overwritten each time on this page, while the boleto page below fills them
        // only when they are empty and so keeps a choice already made.
        linha.Escreve(QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("OUT"));
        linha.Escreve(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("01"));
    } else if (NaLista(codigo, QStringLiteral("CAB, COB"))) {
        Boleto(tela, QStringLiteral("tabSafraTitulo"));
        tela.tituloPagina = QStringLiteral("Liquidação de cobrança");
        if (linha.Texto(QStringLiteral("TIPO_DOCUMENTO")).isEmpty())
            linha.Escreve(QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("OUT"));
        if (linha.Texto(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO")).isEmpty())
            linha.Escreve(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("01"));
    }
    return tela;
}

// Sofisa and Sicoob: the fixed clearing house is written only on a row being
// edited (a new row got it from its defaults); the family's other codes lose
// it in any state.
void CreditoComCamaraFixa(TelaModalidadeBanco& tela, LinhaColunas& linha, EstadoLinha estado, const QString& codigo,
                          const QString& fixas)
{
    // Starts enabled and is switched off only for codes with a fixed clearing house. With 41, a
    // row in edit gets "018", and a new or merely viewed row is not written to.
    tela.camaraHabilitada = true;
    tela.saiBancoFornecedor = TemBancoFornecedor(linha);
    if (NaLista(codigo, fixas)) {
        tela.camaraHabilitada = false;
        if (estado == EstadoLinha::Edicao)
            linha.Escreve(kCompensacao, CamaraFixa(codigo));
    } else {
        // For instance 01 and 05, which neither bank that calls this has among its fixed codes.
        linha.Limpa(kCompensacao);
    }
}

TelaModalidadeBanco Sofisa(LinhaColunas& linha, EstadoLinha estado, bool linhaDigitavel)
{
    TelaModalidadeBanco tela;
    const QString codigo = linha.Texto(QStringLiteral("MODALIDADE_PAGAMENTO"));
    if (NaLista(codigo, QStringLiteral("01, 03, 04, 05, 41, 43, 44, 50, 70"))) {
        tela.pagina = QStringLiteral("tabSofisaContaCorrente");
        // 44 is fixed here but does not occur at Sicoob; CamaraFixa gives it "018".
        CreditoComCamaraFixa(tela, linha, estado, codigo, QStringLiteral("03, 41, 43, 44"));
    } else if (NaLista(codigo, QStringLiteral("30, 31"))) {
        Boleto(tela, QStringLiteral("tabSofisaTT"));
    } else if (codigo == u"11") {
        Conta(tela, QStringLiteral("tabSofisaContasTributosComCodigoBarras"), linhaDigitavel);
    } else if (NaLista(codigo, QStringLiteral("16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27"))) {
        Tributo(tela, QStringLiteral("tabSofisaTributo"), codigo);
    } else if (NaLista(codigo, QStringLiteral("45, 47"))) {
        tela.pagina = QStringLiteral("tabSofisaPIX");
        // The two PIX codes share the page but open different fields: 45 the key, 47 the QR code.
        tela.chavePixHabilitada = codigo == u"45";
        tela.qrcodePixHabilitado = codigo == u"47";
        linha.Escreve(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("01"));
    }
    return tela;
}

TelaModalidadeBanco Sicoob(LinhaColunas& linha, EstadoLinha estado, bool linhaDigitavel)
{
    TelaModalidadeBanco tela;
    const QString codigo = linha.Texto(QStringLiteral("MODALIDADE_PAGAMENTO"));
    if (NaLista(codigo, QStringLiteral("01, 03, 05, 41, 43"))) {
        tela.pagina = QStringLiteral("TbSCreditoCCSicoob");
        // Sicoob has no PIX page: 45 and 47 match none of these branches and leave the description
        // at its defaults.
        CreditoComCamaraFixa(tela, linha, estado, codigo, QStringLiteral("03, 41, 43"));
    } else if (NaLista(codigo, QStringLiteral("30, 31"))) {
        Boleto(tela, QStringLiteral("TbSDupBancariaSicoob"));
    } else if (codigo == u"11") {
        Conta(tela, QStringLiteral("TbSContasTributosComCodigoBarrasSicoob"), linhaDigitavel);
    } else if (NaLista(codigo, QStringLiteral("16, 17, 18"))) {
        Tributo(tela, QStringLiteral("TbSTributoSicoob"), codigo);
    }
    return tela;
}

}  // namespace

TelaModalidadeBanco ConfiguraModalidadeBanco(int banco, LinhaColunas& linha, EstadoLinha estado,
                                             bool linhaDigitavelNaConta)
{
    // Safra does not take the typeable line flag, as it has no page for bills with bar code.
    switch (banco) {
    case 41: return Banrisul(linha, estado, linhaDigitavelNaConta);
    case 422: return Safra(linha, estado);
    case 637: return Sofisa(linha, estado, linhaDigitavelNaConta);
    case 756: return Sicoob(linha, estado, linhaDigitavelNaConta);
    default: return {};
    }
}

std::optional<CamposContaCodigoBarra> HabilitaCamposCodigoBarra(int banco, bool porLinhaDigitavel,
                                                                const QString& codigoBarra, const QDate& dataEmissao)
{
    // No value means that the bank has no such fields to switch, which differs from a result with
    // fields disabled. Bank 422 is one such case.
    if (banco != 33 && banco != 41 && banco != 237 && banco != 637 && banco != 756)
        return std::nullopt;
    CamposContaCodigoBarra campos;
    // Exactly one of the two ways of entry is open at a time.
    campos.codigoBarraEditavel = !porLinhaDigitavel;
    campos.blocosEditaveis = porLinhaDigitavel;
    // The due date is locked only when the bar code supplies a usable one; with an unreadable
    // date, or one before the issue date, it stays open for typing.
    campos.vencimentoSomenteLeitura = ValidaDataCodigoBarra(codigoBarra, dataEmissao);
    return campos;
}

}  // namespace korva::titulo_pagar
