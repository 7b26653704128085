/*
 * Sets the starting values of a new modality row from its bank and payment code, for banks 41,
 * 422, 637 and 756. IniciaCamposModalidade writes the common columns, finds the family of the code
 * and hands the row to that family's routine, which clears what other families use and then writes
 * its defaults. The row is reached only through LinhaColunas, so the rules also run on a copy that
 * discards its writes. What concerns the window goes back as flags in EfeitosPadraoModalidade. The
 * caller keeps `anterior` between calls, as the credit rules compare the new code with it.
 */
#include "src/payables/PadroesModalidadeBanco.h"

#include <QStringList>

#include <initializer_list>

namespace korva::titulo_pagar {

namespace {

using Colunas = std::initializer_list<const char*>;

// Columns that are cleared together. VALOR_DOCUMENTO, ID_TIPO_CODBAR and FINALIDADE_DOC are in no
// group, so each routine decides on them itself.
constexpr Colunas kBoleto = {"CODIGO_BARRA_BOLETO",    "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                             "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                             "DATA_PAGAMENTO_BOLETO"};
constexpr Colunas kFgts = {"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL"};
constexpr Colunas kTributo = {"CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE",
                              "ID_CONTRIBUINTE",        "NOME_CONTRIBUINTE",         "EXERCICIO",
                              "VALOR_OUTRAS_ENTIDADES"};
constexpr Colunas kInss = {"CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"};
constexpr Colunas kTransferencia = {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED",
                                    "INDICATIVO_FORMA_PAGAMENTO"};
constexpr Colunas kContaFavorecido = {"CODIGO_BANCO_FORNECEDOR",   "BANCO_CREDITO",
                                      "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                      "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};

void Limpa(LinhaColunas& linha, Colunas colunas)
{
    for (const char* coluna : colunas)
        linha.Limpa(QString::fromLatin1(coluna));
}

void LimpaBoletoMenosCodigoBarra(LinhaColunas& linha)
{
    // QByteArrayView compares the text; a plain != between two char pointers would compare
    // addresses. The name here must stay equal to the entry in kBoleto.
    for (const char* coluna : kBoleto)
        if (QByteArrayView(coluna) != "CODIGO_BARRA_BOLETO")
            linha.Limpa(QString::fromLatin1(coluna));
}

void EscreveSeVazio(LinhaColunas& linha, const QString& coluna, const QString& valor)
{
    if (linha.Texto(coluna).trimmed().isEmpty())
        linha.Escreve(coluna, valor);
}

// How one bank's credit family differs from another's.
struct FamiliaCredito {
    // The lists are comma-separated text for NaLista, where neither order nor blanks matter.
    QString codigos;           // the family
    QString anteriores;        // codes after which the bar-code type stays
    QString camaraFixa;        // codes with a fixed clearing house: "700" for 03, else "018"
    bool padroesSoSeVazios;    // TED, DOC and service defaults only over empty columns
    bool pix;                  // code 45 is a PIX by key
};

void PadraoCredito(const FamiliaCredito& familia, const QString& codigo, LinhaColunas& linha, QString& anterior,
                   const ColunaFornecedor& doFornecedor, EfeitosPadraoModalidade& efeitos)
{
    efeitos.camaraHabilitada = true;
    Limpa(linha, kBoleto);
    Limpa(linha, kFgts);
    Limpa(linha, kTributo);
    Limpa(linha, kInss);
    linha.Limpa(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"));
    linha.Limpa(QStringLiteral("VALOR_DOCUMENTO"));
    efeitos.limpaCodigoBarraDigitado = true;
    // This must run before `anterior` takes the new code. For bank 756, going from 30 to 01 clears
    // the bar-code type because 30 is not in the list; going from 03 to 01 keeps it, and so does
    // an empty `anterior`.
    if (!anterior.isEmpty() && !NaLista(anterior, familia.anteriores)) {
        linha.Limpa(QStringLiteral("ID_TIPO_CODBAR"));
        efeitos.limpaRotulosBanco = true;
    }
    efeitos.fechaGrade = true;
    // Bank 41 fills only blank columns, so a FINALIDADE_TED of "7" stays; banks 637 and 756 set it
    // back to "5".
    const auto padrao = [&](const char* coluna, const char* valor) {
        if (familia.padroesSoSeVazios)
            EscreveSeVazio(linha, QString::fromLatin1(coluna), QString::fromLatin1(valor));
        else
            linha.Escreve(QString::fromLatin1(coluna), QString::fromLatin1(valor));
    };
    padrao("FINALIDADE_TED", "5");
    padrao("FINALIDADE_DOC", "20");
    padrao("COMP_TIPO_SERVICO", "01");
    // The column was cleared above, so it gets 01 in every family, whatever padroesSoSeVazios
    // says.
    EscreveSeVazio(linha, QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("01"));
    // For bank 41, code 03 gives 700, codes 10, 41 and 43 give 018, and all four lock the clearing
    // house. Code 01 clears the column and leaves it open.
    if (NaLista(codigo, familia.camaraFixa)) {
        efeitos.camaraHabilitada = false;
        linha.Escreve(QStringLiteral("CODIGO_COMPENSACAO"), codigo == u"03" ? QStringLiteral("700") : QStringLiteral("018"));
    } else {
        linha.Limpa(QStringLiteral("CODIGO_COMPENSACAO"));
    }
    anterior = codigo;
    if (!familia.pix || codigo != u"45")
        return;
    // Code 45 is not in camaraFixa, so the column has just been cleared and stays enabled; 009 has
    // to be written after that step.
    linha.Escreve(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("009"));
    // Key type "Dados Bancários" (05, the fifth item) keeps the payee account.
    const int indiceTipoChave = linha.Texto(QStringLiteral("TIPO_CHAVE")).toInt() - 1;
    // Type "03" gives index 2 and clears the account and the key; "05" gives 4 and keeps them. An
    // empty or non-numeric type converts to 0, gives -1 and clears as well.
    if (indiceTipoChave < 4) {
        Limpa(linha, kContaFavorecido);
        linha.Limpa(QStringLiteral("TIPO_CHAVE"));
        linha.Limpa(QStringLiteral("CHAVE_PIX"));
    }
    linha.Limpa(QStringLiteral("PIX_QRCODE"));
    LimpaBoletoMenosCodigoBarra(linha);
    // Has to follow the clearing above: when the key was cleared, key and type both come from the
    // supplier, while with type 05 only a blank key is filled in.
    if (linha.Texto(QStringLiteral("CHAVE_PIX")).isEmpty())
        linha.Escreve(QStringLiteral("CHAVE_PIX"), doFornecedor(QStringLiteral("CHAVE_PIX")));
    if (linha.Texto(QStringLiteral("TIPO_CHAVE")).isEmpty())
        linha.Escreve(QStringLiteral("TIPO_CHAVE"), doFornecedor(QStringLiteral("TIPO_CHAVE")));
    efeitos.clicaTipoChave = true;
}

void PadraoBoleto(const QString& codigo, LinhaColunas& linha, QString& anterior)
{
    // Unlike the credit and tax routines, this one leaves ID_TIPO_CODBAR and VALOR_DOCUMENTO as
    // they are and raises no flags.
    Limpa(linha, kTransferencia);
    Limpa(linha, kFgts);
    Limpa(linha, kTributo);
    Limpa(linha, kInss);
    Limpa(linha, kBoleto);
    linha.Escreve(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("3"));
    anterior = codigo;
}

void PadraoTributo(const QString& codigo, LinhaColunas& linha, QString& anterior, EfeitosPadraoModalidade& efeitos)
{
    Limpa(linha, kTransferencia);
    Limpa(linha, kBoleto);
    linha.Limpa(QStringLiteral("ID_TIPO_CODBAR"));
    linha.Limpa(QStringLiteral("VALOR_DOCUMENTO"));
    efeitos.limpaCodigoBarraDigitado = true;
    efeitos.limpaRotulosBanco = true;
    efeitos.fechaGrade = true;
    // Code 16 keeps its reference number and the INSS columns; other tax codes lose them. The rest
    // of kTributo is left alone, so the TIPO_CONTRIBUINTE written by IniciaCamposModalidade
    // survives here.
    if (codigo != u"16") {
        linha.Limpa(QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"));
        Limpa(linha, kInss);
    }
    linha.Escreve(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("3"));
    anterior = codigo;
}

void PadraoSafra(const QString& codigo, LinhaColunas& linha, QString& anterior, EfeitosPadraoModalidade& efeitos)
{
    // Bank 422 uses letter codes. A code in neither list leaves the row, the flags and `anterior`
    // untouched.
    if (NaLista(codigo, QStringLiteral("CC, DOC, TED, CHQ"))) {
        Limpa(linha, kBoleto);
        Limpa(linha, kFgts);
        Limpa(linha, kTributo);
        Limpa(linha, kInss);
        linha.Limpa(QStringLiteral("VALOR_DOCUMENTO"));
        linha.Limpa(QStringLiteral("FINALIDADE_DOC"));
        efeitos.limpaCodigoBarraDigitado = true;
        efeitos.fechaGrade = true;
        anterior = codigo;
    } else if (NaLista(codigo, QStringLiteral("CAB, COB"))) {
        // This is kTransferencia without INDICATIVO_FORMA_PAGAMENTO, which IniciaCamposModalidade
        // has just set to 01; clearing the whole group would lose it.
        Limpa(linha, {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"});
        Limpa(linha, kFgts);
        Limpa(linha, kTributo);
        Limpa(linha, kInss);
        Limpa(linha, kBoleto);
        linha.Limpa(QStringLiteral("FINALIDADE_DOC"));
        linha.Limpa(QStringLiteral("ID_TIPO_CODBAR"));
        efeitos.limpaRotulosBanco = true;
        anterior = codigo;
    }
}

}  // namespace

bool NaLista(const QString& codigo, const QString& lista)
{
    // An empty code belongs to no list, not even one with an empty item such as "01,,03". Items
    // are compared whole, so "1" does not match "01".
    if (codigo.isEmpty())
        return false;
    for (const QString& item : lista.split(u','))
        if (item.trimmed() == codigo)
            return true;
    return false;
}

EfeitosPadraoModalidade IniciaCamposModalidade(int banco, LinhaColunas& linha, bool linhaNova, QString& anterior,
                                               const ColunaFornecedor& doFornecedor)
{
    EfeitosPadraoModalidade efeitos;
    // A stored row is left untouched, so editing it does not replace its values with defaults.
    if (!linhaNova || (banco != 41 && banco != 422 && banco != 637 && banco != 756))
        return efeitos;

    linha.Escreve(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
    // The credit and slip routines clear this column again with kTributo; the tax routine keeps
    // it.
    linha.Escreve(QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("2"));
    // Empty text, "000" and text that is no number all convert to 0 and are cleared, while "041"
    // stays as written.
    if (linha.Texto(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed().toInt() == 0)
        linha.Limpa(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    const QString codigo = linha.Texto(QStringLiteral("MODALIDADE_PAGAMENTO"));
    if (banco == 422) {
        // Must come before PadraoSafra, which counts on the 01 being there.
        linha.Escreve(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("01"));
        linha.Escreve(QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("OUT"));
        PadraoSafra(codigo, linha, anterior, efeitos);
        return efeitos;
    }

    static const FamiliaCredito banrisul{"01, 03, 10, 41, 43, 45", "01, 10, 03, 41, 43, 45", "03, 41, 43, 10", true, true};
    static const FamiliaCredito sofisa{"01, 03, 05, 41, 43, 44, 50, 70", "01, 03, 05, 41, 43, 44", "03, 41, 43, 44",
                                       false, false};
    static const FamiliaCredito sicoob{"01, 03, 05, 41, 43", "01, 03, 05, 41, 43", "03, 41, 43", false, false};
    // Only 756 can reach the last choice, since 422 has returned and other banks were turned away
    // at the top. A bank added to that test needs its own family here, or it would get the one of
    // 756.
    const FamiliaCredito& credito = banco == 41 ? banrisul : banco == 637 ? sofisa : sicoob;
    const QString boletos = banco == 41 ? QStringLiteral("20, 30, 31") : QStringLiteral("30, 31");
    const QString tributos = banco == 637 ? QStringLiteral("16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27")
                                          : QStringLiteral("16, 17, 18");

    // The same code can mean different things by bank: 20 is a slip for bank 41 and a tax for 637.
    // A code in no list keeps only the common values written above.
    if (NaLista(codigo, credito.codigos))
        PadraoCredito(credito, codigo, linha, anterior, doFornecedor, efeitos);
    else if (NaLista(codigo, boletos))
        PadraoBoleto(codigo, linha, anterior);
    else if (NaLista(codigo, tributos))
        PadraoTributo(codigo, linha, anterior, efeitos);
    else if (banco == 637 && NaLista(codigo, QStringLiteral("45, 47"))) {
        // The payee account and the key data are cleared, but a bar code already in the row is
        // kept.
        Limpa(linha, kContaFavorecido);
        Limpa(linha, {"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE"});
        LimpaBoletoMenosCodigoBarra(linha);
    }
    return efeitos;
}

}  // namespace korva::titulo_pagar
