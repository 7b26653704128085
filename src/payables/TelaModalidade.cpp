/*
 * Works out how the payment-mode screen must look for one title, given the paying bank and the
 * mode code in the row, and fills the row's columns that depend on them. DerivaTelaModalidade runs
 * one Configuracao, whose Executa picks the bank's step; most steps look the code up in a constant
 * table of pages and panels, then add that bank's exceptions. Results gather in one
 * TelaModalidade, where a control without an entry is left as it was. PassoFinal must come last,
 * since it decides which payee, drawer and payer columns to fill or clear from the visibility the
 * bank step has just set. Column writes go straight into the caller's row.
 */
#include "src/payables/TelaModalidade.h"

#include <initializer_list>

namespace korva::titulo_pagar {

namespace {

// Column that some modes fill with a fixed code: 98 for code 11 at banks 1 and 356 without FGTS
// and at bank 33, and for codes 45 and 47 either 20 (bank 341) or 01 (bank 237 in CNAB 240).
const QString kFinalidade = QStringLiteral("FINALIDADE_DOC");

// How a row of a bank table treats the tabs of the bank's other pages.
enum class OutrasAbas {
    // The default: every other page in the bank's list is hidden.
    Escondidas,
    TributoComFgts,   // the tax page's tab follows PAGAMENTO_FGTS
    MantemCredito,    // the credit page's tab keeps its state
};

// A row of a bank table: the codes it names, the page it shows and the
// state of the bank's name and data panels ('+' shown, '-' hidden, ' ' unchanged).
struct LinhaBanco {
    // Comma-separated codes. Linha takes the first row that matches, so a code repeated in a later
    // row would have no effect there.
    const char* codigos;
    const char* pagina;
    char nome;
    char dados;
    OutrasAbas outras = OutrasAbas::Escondidas;
};

// A row of a tax table: one character per panel of the bank's list, the
// caption of the exercise label (nullptr: unchanged) and the reference
// controls ('E' enabled, 'D' disabled, ' ' unchanged).
struct LinhaTributo {
    // Matched like the codes of LinhaBanco; a code without a row here leaves the tax panels as
    // they are.
    const char* codigos;
    const char* paineis;
    const char* rotuloExercicio;
    char referencia = ' ';
};

// One bank's tables and the names its controls carry.
struct TabelaBanco {
    // Order matters: MostraPagina treats the first entry as the credit page, and Paginas takes the
    // third as the tax page when a row uses TributoComFgts.
    QStringList paginas;
    QString sufixo;                  // of the name and data panels
    QList<LinhaBanco> linhas;
    QStringList paineisTributo;      // in the columns' order of its tax table
    QList<LinhaTributo> tributos;
    QString rotuloExercicio;
    QStringList referencia;          // label and edit enabled by the tax table
};

// These captions hold accented letters in UTF-8, so they must be read with QString::fromUtf8; a
// Latin-1 conversion would turn the "í" into two wrong characters.
const char* const kDDMMAAAA = "Exercício (DDMMAAAA)";
const char* const kMMAAAA = "Exercício (MMAAAA)";
const char* const kDDMMAAAAAspas = "Exercício (\"DDMMAAAA\")";
const char* const kMMAAAAAspas = "Exercício (\"MMAAAA\")";

// The FGTS and exercise panels are passed as whole names because they don't always carry the
// suffix: bank 356 uses plain pnlDataExercicio.
QStringList PaineisTributo(const QString& sufixo, const QString& exercicio, const QString& fgts)
{
    // This order gives the characters of LinhaTributo::paineis their meaning, and ContaComFgts
    // counts on FGTS being first. With "-+--+---" (bank 1, code 16) the panels at positions 1 and
    // 4, exercise and other entities' value, are shown and the other six hidden.
    return {fgts,
            exercicio,
            QStringLiteral("pnlParcelaTributo") + sufixo,
            QStringLiteral("pnlReceitaTributo") + sufixo,
            QStringLiteral("pnlValorOutrasEntidades") + sufixo,
            QStringLiteral("pnlIeTributo") + sufixo,
            QStringLiteral("pnlDividaAtivaTributo") + sufixo,
            QStringLiteral("pnlTipoServicoTributo") + sufixo};
}

// Bank 1. Code 11 shares the page of 30 and 31 but hides the data panel, hence its own row; its
// tax tab then follows the FGTS flag.
const TabelaBanco& Brasil()
{
    // Built on the first call and shared by every later run, so nothing may depend on the current
    // title here.
    static const TabelaBanco t{
        {QStringLiteral("TabCreditoCCBB"), QStringLiteral("TabDupBancariaBB"), QStringLiteral("TabTributoBB")},
        QStringLiteral("BB"),
        {{"01, 02, 03, 04, 05, 10", "TabCreditoCCBB", '+', '+'},
         {"30, 31", "TabDupBancariaBB", '+', '+'},
         {"11", "TabDupBancariaBB", '+', '-', OutrasAbas::TributoComFgts},
         {"16, 17, 18, 21, 22, 23, 24", "TabTributoBB", '-', '-'}},
        PaineisTributo(QStringLiteral("BB"), QStringLiteral("pnlDataExercicioBB"), QStringLiteral("pnlFGTSBB")),
        {{"16", "-+--+---", kDDMMAAAA},
         {"17", "-+--+---", kMMAAAA},
         {"18", "-+-++---", kMMAAAA},
         {"21", "-+---+--", "Exercício (MMAAAA) / N° Parcela"},
         {"22, 23, 24", "-++-+++-", kMMAAAA}},
        QStringLiteral("lblExercicioBB"),
        {}};
    return t;
}

// Bank 33. Codes 25, 26 and 27 have a page but no tax row, so their panels stay as they were. For
// 18, 22, 23 and 24 the reference controls aren't touched either, because their rows name no state
// for them.
const TabelaBanco& Santander()
{
    static const TabelaBanco t{
        {QStringLiteral("TabCreditoCCSantander"), QStringLiteral("TabDupBancariaSantander"),
         QStringLiteral("TabTributoSantander"), QStringLiteral("TabIpvaSantander"),
         QStringLiteral("TabContasTributosComCodigoBarrasSantander")},
        QStringLiteral("Santander"),
        {{"01, 03, 05, 10, 20, 35", "TabCreditoCCSantander", '+', '+'},
         {"30, 31", "TabDupBancariaSantander", '+', '+'},
         {"11", "TabContasTributosComCodigoBarrasSantander", '+', '+'},
         {"16, 17, 18, 22, 23, 24", "TabTributoSantander", '-', '-'},
         {"25, 26, 27", "TabIpvaSantander", '-', '-'}},
        PaineisTributo(QStringLiteral("Santander"), QStringLiteral("pnlDataExercicioSantander"),
                       QStringLiteral("pnlFGTSSantander")),
        {{"16", "-+--+--+", kDDMMAAAAAspas, 'E'},
         {"17", "-+--+--+", kMMAAAAAspas, 'D'},
         {"18", "-+-++--+", kDDMMAAAAAspas},
         {"22, 23, 24", "-++--+++", kMMAAAAAspas}},
        QStringLiteral("lblExercicioSantander"),
        {QStringLiteral("lblReferenciaTributoSantander"), QStringLiteral("dbeReferenciaTributoSantander")}};
    return t;
}

// Itaú and Bradesco CNAB 240 share the columns of their tax table.
QStringList PaineisTributoItau(const QString& sufixo, const QString& codigoPagamento)
{
    // Ten columns, with the exercise first and no FGTS panel, so ContaComFgts can't be used with
    // this order. "+--+---+++" (code 16) shows positions 0, 3, 7, 8 and 9: exercise, other
    // entities' value, payment code, service type and reference number.
    return {QStringLiteral("pnlDataExercicio") + sufixo,  QStringLiteral("pnlParcelaTributo") + sufixo,
            QStringLiteral("pnlReceitaTributo") + sufixo, QStringLiteral("pnlValorOutrasEntidades") + sufixo,
            QStringLiteral("pnlIeTributo") + sufixo,      QStringLiteral("pnlDividaAtivaTributo") + sufixo,
            QStringLiteral("pnlHonorario") + sufixo,      codigoPagamento,
            QStringLiteral("pnlTipoServicoTributo") + sufixo, QStringLiteral("pnlNumReferencia") + sufixo};
}

// Used by both banks' tables, so a change to a row here changes the screen of each.
const QList<LinhaTributo>& TributosItau()
{
    static const QList<LinhaTributo> t{{"16", "+--+---+++", kDDMMAAAA},
                                       {"17", "+--+----+-", kMMAAAA},
                                       {"18", "+-++----+-", kDDMMAAAA},
                                       {"22", "++--+++-+-", kMMAAAA}};
    return t;
}

// Bank 341. Codes 45 and 47 have no row and are handled in the bank step, but tbPIX is in the page
// list so that any mode with a row hides it. The tax row leaves the credit tab's state alone.
const TabelaBanco& Itau()
{
    static const TabelaBanco t{
        {QStringLiteral("TabCreditoCCItau"), QStringLiteral("TabDupBancariaItau"), QStringLiteral("TabTributoItau"),
         QStringLiteral("TabIpvaItau"), QStringLiteral("tbPIX")},
        QStringLiteral("Itau"),
        {{"01, 02, 03, 05, 06, 07, 10, 41, 43, 60", "TabCreditoCCItau", '+', '+'},
         {"13, 19, 28, 30, 31", "TabDupBancariaItau", '+', '+'},
         {"16, 17, 18, 22", "TabTributoItau", '+', '-', OutrasAbas::MantemCredito},
         {"25, 27", "TabIpvaItau", '+', '-'}},
        PaineisTributoItau(QStringLiteral("Itau"), QStringLiteral("pnlCodigoPagamento")),
        TributosItau(),
        QStringLiteral("lblExercicioItau"),
        {}};
    return t;
}

// Bank 356. Code 19 hides every tax panel except the service type and has a null caption, which
// keeps the label's current text.
const TabelaBanco& Real()
{
    static const TabelaBanco t{
        {QStringLiteral("TabCreditoCCReal"), QStringLiteral("TabDupBancariaReal"), QStringLiteral("TabTributoReal"),
         QStringLiteral("TabIpvaReal")},
        QStringLiteral("Real"),
        {{"01, 02, 03, 10, 20, 41, 43", "TabCreditoCCReal", '+', '+'},
         {"11", "TabDupBancariaReal", '+', '-', OutrasAbas::TributoComFgts},
         {"30, 31", "TabDupBancariaReal", '+', '+'},
         {"16, 17, 18, 19, 22, 23, 24", "TabTributoReal", '-', '-'},
         {"25, 26, 27", "TabIpvaReal", '-', '-'}},
        PaineisTributo(QStringLiteral("Real"), QStringLiteral("pnlDataExercicio"), QStringLiteral("pnlFGTSReal")),
        {{"16", "-+--+--+", kDDMMAAAAAspas, 'E'},
         {"17", "-+--+--+", kMMAAAAAspas, 'D'},
         {"18", "-+-++--+", kDDMMAAAAAspas},
         {"19", "-------+", nullptr},
         {"22, 23, 24", "-++--+++", kMMAAAAAspas}},
        QStringLiteral("lblExercicio"),
        {QStringLiteral("lblReferenciaTributo"), QStringLiteral("dbeReferenciaTributo")}};
    return t;
}

// Bank 409. Codes 05, 06 and 07 are tax modes here, though at other banks 05 opens the credit
// page. A ninth panel is appended to the common eight, so its tax rows need nine characters.
const TabelaBanco& Unibanco()
{
    static const TabelaBanco t{
        {QStringLiteral("TabCreditoCCUnb"), QStringLiteral("TabDupBancariaUnb"), QStringLiteral("TabTributoUnb")},
        QStringLiteral("Unb"),
        {{"01, 02, 03, 04", "TabCreditoCCUnb", '+', '+'},
         {"30, 31", "TabDupBancariaUnb", '+', '+'},
         {"05, 06, 07", "TabTributoUnb", '+', '-'}},
        PaineisTributo(QStringLiteral("Unb"), QStringLiteral("pnlDataExercicioUnb"), QStringLiteral("pnlFGTSUnb")) +
            QStringList{QStringLiteral("pnlTipoDocumentoTribUnb")},
        {{"05", "-+-++--+-", "Exercício (AAAAMMDD)", 'D'},
         {"06", "-+--+--+-", "Exercício (AAAAMMDD)", 'E'},
         {"07", "-+--+--++", "Exercício (AAAAMM)", 'E'}},
        QStringLiteral("lblExercicioUnb"),
        {QStringLiteral("lblReferenciaTributoUnb"), QStringLiteral("dbeReferenciaTributoUnb")}};
    return t;
}

// Bank 237 when bradescoCnab240 is set. Unlike bank 341, its tax row hides the credit tab, as it
// uses the default for the other pages.
const TabelaBanco& BradescoCnab240()
{
    static const TabelaBanco t{
        {QStringLiteral("TabCreditoCCBradesco"), QStringLiteral("TabDupBancariaBradesco"),
         QStringLiteral("TabTributoBradesco"), QStringLiteral("TabIpvaBradeco"),
         QStringLiteral("TabContasTributosComCodigoBarras")},
        QStringLiteral("Bradesco"),
        {{"01, 02, 03, 04, 05, 10, 41, 43", "TabCreditoCCBradesco", '+', '+'},
         {"19, 30, 31", "TabDupBancariaBradesco", '+', '+'},
         {"11", "TabContasTributosComCodigoBarras", '+', '+'},
         {"16, 17, 18, 22", "TabTributoBradesco", '+', '-'},
         {"25, 27", "TabIpvaBradeco", '+', '-'}},
        PaineisTributoItau(QStringLiteral("Bradesco"), QStringLiteral("pnlCodigoPagamentoBradesco")),
        TributosItau(),
        QStringLiteral("lblExercicioBradesco"),
        {}};
    return t;
}

// Bank 745 uses three-digit codes and has no tax table, so the panel, caption and reference
// entries stay empty.
const TabelaBanco& Citibank()
{
    static const TabelaBanco t{{QStringLiteral("TabCreditoCCCtb"), QStringLiteral("TabDupBancariaCtb")},
                               QStringLiteral("Ctb"),
                               {{"071, 072, 073, 083", "TabCreditoCCCtb", '+', '+'},
                                {"081", "TabDupBancariaCtb", '+', '+'}},
                               {},
                               {},
                               {},
                               {}};
    return t;
}

// An item table of a service-type group: the codes that enable each item.
using ItensPorCodigo = std::initializer_list<const char*>;

// Items are numbered from 0 by their place in the list, so inserting a list in the middle shifts
// the rule of each item after it.
void HabilitaItens(TelaModalidade& tela, const QString& grupo, const QString& codigo, ItensPorCodigo itens)
{
    // Each listed item gets a definite true or false; items past the end get no entry. For {"13,
    // 30, 31", "13, 30, 31", "19, 28"} and code 19, items 0 and 1 are disabled and item 2 enabled.
    int i = 0;
    for (const char* codigos : itens)
        tela.itemHabilitado[grupo][i++] = NaLista(codigo, QLatin1String(codigos));
}

// Latin-1 is enough here because the lists hold just digits, commas and spaces.
bool Em(const QString& codigo, const char* lista) { return NaLista(codigo, QLatin1String(lista)); }

// Serves a single run for one title. It keeps references to the input and the row, so both must
// outlive it. Its bank methods have the same names as the table functions above, which is why they
// call those with the full namespace; an unqualified call would find the method itself.
class Configuracao {
public:
    // The code is read once, so column writes made during the run can't change which mode is being
    // applied.
    Configuracao(const EntradaTela& entrada, LinhaColunas& linha)
        : e_(entrada), linha_(linha), codigo_(linha.Texto(QStringLiteral("MODALIDADE_PAGAMENTO")))
    {
    }

    TelaModalidade Executa()
    {
        // Both start hidden and have to be set before the bank step, which may show them again:
        // bank 237 in CNAB 240 for TabPix, bank 33 for pnlObservacao.
        tela_.abaVisivel[QStringLiteral("TabPix")] = false;
        tela_.visivel[QStringLiteral("pnlObservacao")] = false;
        // A bank without a case, such as 399, keeps these defaults and still goes through
        // PassoFinal.
        switch (e_.banco) {
        case 1: Brasil(); break;
        case 33: Santander(); break;
        case 341: Itau(); break;
        case 356: Real(); break;
        case 409: Unibanco(); break;
        // One bank number covers two file layouts with different pages, so the flag in the input
        // chooses between them.
        case 237: e_.bradescoCnab240 ? BradescoCnab240() : BradescoPagFor(); break;
        case 745: Citibank(); break;
        case 41:
        case 422:
        case 637:
        case 756: BancoDeLista(); break;
        default: break;
        }
        // Must follow the bank step: it asks VisivelAgora about panels that step may have shown or
        // hidden.
        PassoFinal();
        return tela_;
    }

private:
    bool Nova() const { return e_.estado == EstadoLinha::Insercao; }
    // The column is compared as a number, so "1" and "1.00" both count as set, while empty or
    // non-numeric text converts to 0 and doesn't.
    bool Fgts() const { return linha_.Texto(QStringLiteral("PAGAMENTO_FGTS")).toDouble() == 1; }

    // Writes marked "any row state".
    void EscreveSempre(const QString& coluna, const QString& valor) { linha_.Escreve(coluna, valor); }
    // Used for defaults that must not replace what an already stored row holds.
    void EscreveNova(const QString& coluna, const QString& valor)
    {
        if (Nova())
            linha_.Escreve(coluna, valor);
    }

    // Any other sign adds no entry. That differs from storing false: VisivelAgora then falls back
    // to the control's earlier state instead of taking it as hidden.
    static void Marca(QHash<QString, bool>& mapa, const QString& nome, char sinal)
    {
        if (sinal == '+' || sinal == '-')
            mapa[nome] = sinal == '+';
    }

    // The row of the bank table that names the code; none: no page, no panel changes.
    const LinhaBanco* Linha(const TabelaBanco& tabela) const
    {
        for (const LinhaBanco& l : tabela.linhas)
            if (Em(codigo_, l.codigos))
                return &l;
        // Callers test for this null to skip the work that makes sense only for a page of the
        // table.
        return nullptr;
    }

    // Shows one page and hides the rest of the list, recording tab visibility, the active page and
    // the control's own visibility separately. An empty title leaves the tab's caption unchanged.
    void MostraPagina(const QString& pagina, const QStringList& todas, OutrasAbas outras, const QString& titulo = {})
    {
        for (const QString& p : todas) {
            if (p == pagina)
                continue;
            // Skipping the entry, rather than writing true, is what lets the credit tab keep the
            // state it had.
            if (outras == OutrasAbas::MantemCredito && p == todas.first())
                continue;
            tela_.abaVisivel[p] = false;
        }
        tela_.abaVisivel[pagina] = true;
        // Appended and not assigned, because bank 33 has already put its outer tab in the list.
        tela_.paginasAtivas << pagina;
        tela_.controleVisivel[pagina] = true;
        if (!titulo.isEmpty())
            tela_.tituloAba[pagina] = titulo;
    }

    // The page step of the generic tables; returns the row applied.
    const LinhaBanco* Paginas(const TabelaBanco& tabela, const QString& titulo = {})
    {
        // Pages come before the FGTS exception below, which overwrites the false that MostraPagina
        // has just stored for the tax tab.
        const LinhaBanco* l = Linha(tabela);
        if (!l)
            return nullptr;
        MostraPagina(QLatin1String(l->pagina), tabela.paginas, l->outras, titulo);
        if (l->outras == OutrasAbas::TributoComFgts)
            tela_.abaVisivel[tabela.paginas[2]] = Fgts();  // the tax page
        // The suffix completes the control's name: "BB" gives pnlFavorecidoBB and
        // pnlDadosFavorecidoBB. PassoFinal later looks these entries up under the same names, so
        // the spelling must agree.
        Marca(tela_.visivel, QStringLiteral("pnlFavorecido") + tabela.sufixo, l->nome);
        Marca(tela_.visivel, QStringLiteral("pnlDadosFavorecido") + tabela.sufixo, l->dados);
        return l;
    }

    // Applies the first tax row that names the code. Bank steps also call it for modes that have
    // none, such as the credit codes of bank 1, and then it does nothing.
    void Tributos(const TabelaBanco& tabela)
    {
        for (const LinhaTributo& t : tabela.tributos) {
            if (!Em(codigo_, t.codigos))
                continue;
            // The panel string is indexed by position without a length check, so it must have at
            // least as many characters as the bank has tax panels.
            for (int i = 0; i < tabela.paineisTributo.size(); ++i)
                Marca(tela_.visivel, tabela.paineisTributo[i], t.paineis[i]);
            if (t.rotuloExercicio)
                tela_.texto[tabela.rotuloExercicio] = QString::fromUtf8(t.rotuloExercicio);
            // A blank leaves the controls out of the result; 'E' enables every reference control
            // of the bank, and 'D' disables them.
            if (t.referencia != ' ')
                for (const QString& controle : tabela.referencia)
                    tela_.habilitado[controle] = t.referencia == 'E';
            // Stops at the first match, so a later row can't overwrite it.
            return;
        }
    }

    // Code 11 of banks 1 and 356: the boleto page with the FGTS panels.
    void ContaComFgts(const TabelaBanco& tabela)
    {
        // Every tax panel but the first is hidden, and the first, FGTS, is shown only when the row
        // is flagged as such a payment.
        for (int i = 0; i < tabela.paineisTributo.size(); ++i)
            tela_.visivel[tabela.paineisTributo[i]] = i == 0 && Fgts();
        // Written in any row state, so opening an existing row with code 11 and no FGTS flag also
        // sets the column to 98.
        if (!Fgts())
            EscreveSempre(kFinalidade, QStringLiteral("98"));
        tela_.carregaCamposCodigoBarra = true;
    }

    // Bank 1. The table decides pages and panels; the settings after it are written for every
    // code, even one that has no page, so changing from one mode to another also reverses them.
    void Brasil()
    {
        const TabelaBanco& t = korva::titulo_pagar::Brasil();
        if (Paginas(t)) {
            if (Em(codigo_, "30, 31"))
                tela_.carregaCamposCodigoBarra = true;
            else if (codigo_ == u"11")
                ContaComFgts(t);
            else
                Tributos(t);
        }
        tela_.habilitado[QStringLiteral("dbeCodBancoForn")] = codigo_ != u"10";
        // Branch and account fields are closed for codes 02 and 10 and open for the others, an
        // empty code included.
        for (const char* c : {"dbAgFornBB", "dbDigAgFornBB", "dbCcFornBB", "dbDigCcFornBB"})
            tela_.habilitado[QLatin1String(c)] = !Em(codigo_, "02, 10");
        tela_.itemHabilitado[QStringLiteral("rgTipoServicoBB")][0] = codigo_ != u"05";
        tela_.habilitado[QStringLiteral("rgTipoServicoDupBB")] = !Em(codigo_, "30, 31");
        tela_.visivel[QStringLiteral("pnlTipoServPagBB")] = codigo_ != u"04";
        tela_.visivel[QStringLiteral("ckPagFGTSBB")] = codigo_ == u"11";
    }

    void Santander()
    {
        const TabelaBanco& t = korva::titulo_pagar::Santander();
        // The text given by the caller wins over the row's description; it becomes the caption of
        // the page shown.
        const QString d = !e_.textoFormaLancamento.isEmpty() ? e_.textoFormaLancamento
                                                             : linha_.Texto(QStringLiteral("DESCRICAO_MODALIDADE"));
        // The outer tab goes in first, so the inner page added by Paginas comes after it.
        tela_.paginasAtivas << QStringLiteral("TabSantander");
        bool observacao = false;
        // These are the codes of the tax and IPVA rows, and their captions get a prefix. The list
        // has to follow the table if a code moves to another page.
        const bool semCodigoBarra = Em(codigo_, "16, 17, 18, 22, 23, 24, 25, 26, 27");
        if (Paginas(t, semCodigoBarra ? QStringLiteral("Tributos e Impostos SEM código de barras - ") + d : d)) {
            if (Em(codigo_, "01, 03, 05, 10, 20, 35")) {
                // Codes 20 and 35 leave the FGTS panel as it was; the other credit codes hide it.
                if (!Em(codigo_, "20, 35"))
                    tela_.visivel[QStringLiteral("pnlFGTSSantander")] = false;
                const bool doc = codigo_ == u"03";
                tela_.visivel[QStringLiteral("pnlTipoContaSantander")] = doc;
                tela_.visivel[QStringLiteral("pnlCamaraCompensacaoSantander")] = doc;
                tela_.visivel[QStringLiteral("pnlTipoServicoSantander")] = true;
                // Among the credit codes just 35 goes without the note panel; on the other pages
                // the flag keeps its initial false.
                observacao = codigo_ != u"35";
            } else if (Em(codigo_, "30, 31")) {
                tela_.carregaCamposCodigoBarra = true;
            } else if (codigo_ == u"11") {
                tela_.contaPorLinhaDigitavel = false;
                EscreveSempre(kFinalidade, QStringLiteral("98"));
                tela_.carregaCamposCodigoBarra = true;
            } else {
                // Also reached by 25, 26 and 27, for which it finds no row and changes nothing.
                Tributos(t);
            }
        }
        // The payee's bank can be chosen unless the code is 01 or the title has a registered
        // payee, that is, a non-zero codigoFavorecido.
        const bool bancoLivre = codigo_ != u"01" && e_.titulo.codigoFavorecido == 0;
        tela_.habilitado[QStringLiteral("dbeCodBancoFornSantander")] = bancoLivre;
        tela_.habilitado[QStringLiteral("psqBancoSantander1")] = bancoLivre;
        tela_.visivel[QStringLiteral("pnlObservacao")] = observacao;
    }

    void Itau()
    {
        const TabelaBanco& t = korva::titulo_pagar::Itau();
        if (Paginas(t)) {
            if (Em(codigo_, "13, 19, 28, 30, 31")) {
                // Of the codes on this page, 13, 19 and 28 hide the payer panel.
                tela_.visivel[QStringLiteral("pnlPagadorItau")] = Em(codigo_, "30, 31");
                tela_.carregaCamposCodigoBarra = true;
            } else {
                // Credit and IPVA codes come through here too, but only 16, 17, 18 and 22 have a
                // tax row.
                Tributos(t);
            }
        } else if (Em(codigo_, "45, 47")) {
            // Codes 45 and 47 aren't in the table, so pages are set by hand. The credit tab isn't
            // in this list and keeps its state.
            for (const char* p : {"TabDupBancariaItau", "TabTributoItau", "TabIpvaItau"})
                tela_.abaVisivel[QLatin1String(p)] = false;
            tela_.abaVisivel[QStringLiteral("tbPIX")] = true;
            // Code 45 opens the key type and key fields and closes the QR code; 47 does the
            // reverse.
            const bool chave = codigo_ == u"45";
            tela_.habilitado[QStringLiteral("memoQRCode")] = !chave;
            tela_.habilitado[QStringLiteral("cxTipoChave")] = chave;
            tela_.habilitado[QStringLiteral("memoChave")] = chave;
            EscreveNova(kFinalidade, QStringLiteral("20"));
        }
        for (const char* c : {"dbAgFornItau", "dbDigAgFornItau", "dbCcFornItau", "dbDigCcFornItau", "lblAgFornItau",
                              "lblDigAgFornItau", "lblContaFornItau", "lblDigContaFornItau"})
            tela_.habilitado[QLatin1String(c)] = !Em(codigo_, "02, 10");
        // Nine items for the credit and tax modes. Code 60, for example, appears only in the fifth
        // list, so item 4 alone is enabled.
        HabilitaItens(tela_, QStringLiteral("rgTipoServicoItau"), codigo_,
                      {"01, 02, 03, 05, 10, 41", "01, 02, 03, 10, 41",
                       "01, 02, 03, 05, 06, 07, 10, 13, 30, 31, 41, 43", "16, 17, 18, 19, 21, 22, 25, 27, 28, 29",
                       "01, 02, 03, 10, 41, 60", "01, 02, 03, 05, 10, 41", "01, 02, 03, 10, 41", "01, 02, 03, 10, 41",
                       "01, 02, 03, 05, 06, 07, 10, 13, 30, 31, 41, 43"});
        HabilitaItens(tela_, QStringLiteral("rgTipoServicoDupItau"), codigo_,
                      {"13, 30, 31", "13, 30, 31", "19, 28"});
    }

    void Real()
    {
        const TabelaBanco& t = korva::titulo_pagar::Real();
        if (Paginas(t)) {
            if (Em(codigo_, "01, 02, 03, 10")) {
                // The exercise and FGTS panels are hidden for these four codes; 20, 41 and 43 are
                // credit modes too but fall to the last branch, which leaves the panels alone.
                tela_.visivel[QStringLiteral("pnlDataExercicio")] = false;
                tela_.visivel[QStringLiteral("pnlFGTSReal")] = false;
            } else if (codigo_ == u"11") {
                ContaComFgts(t);
            } else if (Em(codigo_, "30, 31")) {
                tela_.carregaCamposCodigoBarra = true;
            } else {
                Tributos(t);
            }
        }
        // From here on the settings apply to every code, so a panel hidden by code 27 comes back
        // when another mode is chosen.
        tela_.visivel[QStringLiteral("pnlParcelaIpvaReal")] = codigo_ != u"27";
        tela_.habilitado[QStringLiteral("dbeCodBancoFornReal")] = codigo_ != u"01";
        tela_.habilitado[QStringLiteral("psqBancoReal1")] = codigo_ != u"01";
        tela_.habilitado[QStringLiteral("dbCcFornReal")] = !Em(codigo_, "02, 10");
        tela_.habilitado[QStringLiteral("dbDigCcFornReal")] = !Em(codigo_, "02, 10");
        tela_.habilitado[QStringLiteral("rgTipoServicoDupReal")] = !Em(codigo_, "30, 31");
        tela_.visivel[QStringLiteral("ckPagFGTSReal")] = codigo_ == u"11";
    }

    void Unibanco()
    {
        const TabelaBanco& t = korva::titulo_pagar::Unibanco();
        if (Paginas(t)) {
            if (Em(codigo_, "30, 31"))
                tela_.carregaCamposCodigoBarra = true;
            else
                Tributos(t);
        }
        // Runs after Tributos and has the last word on this panel. It agrees with the tax table
        // for 05, 06 and 07 and also hides the panel for the codes that table doesn't cover.
        tela_.visivel[QStringLiteral("pnlReceitaTributoUnb")] = codigo_ == u"05";
        tela_.visivel[QStringLiteral("psqCodPagGPSUnb")] = codigo_ == u"07";
        tela_.itemHabilitado[QStringLiteral("rgCamaraCompensacaoUnb")][2] = codigo_ == u"01";
        for (int i = 0; i < 4; ++i)
            tela_.itemHabilitado[QStringLiteral("rgTipoServicoUnb")][i] = Em(codigo_, "01, 02");
        // Items 4 and 5 are open for code 04 and also while no mode has been chosen.
        for (int i : {4, 5})
            tela_.itemHabilitado[QStringLiteral("rgTipoServicoUnb")][i] = codigo_ == u"04" || codigo_.isEmpty();
    }

    // Bank 237 outside CNAB 240. It has its own small table because its rows carry a caption and a
    // control flag instead of the name and data panel states.
    void BradescoPagFor()
    {
        struct Linha {
            const char* codigo;
            const char* pagina;
            const char* titulo;
            bool mostraControle;
        };
        // Codes are compared exactly, one per row. A null caption, as for 02, leaves the tab's
        // text unchanged.
        static const Linha kLinhas[] = {
            {"01", "TabSheet_cc", "Crédito em Conta Corrente", false},
            {"02", "TabSheet_ChequeOp", nullptr, true},
            {"03", "TabSheet_doc", "DOC - Documento de Ordem de Crédito", true},
            {"05", "TabSheet_cc", "Crédito em Conta Corrente Real Time", true},
            {"07", "TabSheet_doc", "TED CIP", true},
            {"08", "TabSheet_doc", "TED STR", true},
            {"30", "TabDDA", "Rastreamento de Titulos (DDA)", true},
        };
        const QStringList paginas{QStringLiteral("TabSheet_cc"), QStringLiteral("TabSheet_doc"),
                                  QStringLiteral("TabSheet_terceiro"), QStringLiteral("TabSheet_ChequeOp"),
                                  QStringLiteral("TabDDA")};
        // Handled apart from the table: the page gets no entry in paginasAtivas, and the TabDDA
        // tab isn't touched.
        if (codigo_ == u"31") {
            for (const char* p : {"TabSheet_cc", "TabSheet_doc", "TabSheet_ChequeOp"})
                tela_.abaVisivel[QLatin1String(p)] = false;
            tela_.abaVisivel[QStringLiteral("TabSheet_terceiro")] = true;
            tela_.controleVisivel[QStringLiteral("TabSheet_terceiro")] = true;
            return;
        }
        for (const Linha& l : kLinhas) {
            if (codigo_ != QLatin1String(l.codigo))
                continue;
            const QString pagina = QLatin1String(l.pagina);
            MostraPagina(pagina, paginas, OutrasAbas::Escondidas,
                         l.titulo ? QString::fromUtf8(l.titulo) : QString());
            // MostraPagina has already marked the control as visible; removing the entry leaves
            // the control's own state unchanged for code 01, while its tab is still shown.
            if (!l.mostraControle)
                tela_.controleVisivel.remove(pagina);
            if (codigo_ == u"01")
                EscreveNova(QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("05"));
            else if (codigo_ == u"07")
                EscreveNova(QStringLiteral("CAMPO_LIVRE"), QStringLiteral("C"));
            else if (codigo_ == u"30") {
                const QString banco = linha_.Texto(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed();
                // Shown when the payee's bank is filled in and isn't 237. The comparison is
                // numeric, so "0237" hides the panel just as "237" does, and "341" shows it.
                tela_.visivel[QStringLiteral("Panel14")] = !banco.isEmpty() && banco.toDouble() != 237;
            }
        }
    }

    void BradescoCnab240()
    {
        const TabelaBanco& t = korva::titulo_pagar::BradescoCnab240();
        if (Paginas(t)) {
            if (Em(codigo_, "19, 30, 31"))
                tela_.carregaCamposCodigoBarra = true;
            else if (codigo_ == u"11")
                tela_.contaPorLinhaDigitavel = false;
            else
                Tributos(t);
        }
        // The table has no row for 45 or 47, so no page has been set yet. All table pages are
        // hidden, the credit one included, and TabPix replaces the false stored at the start of
        // Executa.
        if (Em(codigo_, "45, 47")) {
            for (const QString& p : t.paginas)
                tela_.abaVisivel[p] = false;
            tela_.abaVisivel[QStringLiteral("TabPix")] = true;
            const bool chave = codigo_ == u"45";
            tela_.habilitado[QStringLiteral("cxDBRG_tipo_chave_pix")] = chave;
            tela_.habilitado[QStringLiteral("DBM_chave_pix")] = chave;
            tela_.habilitado[QStringLiteral("DBM_pix_qrcode")] = !chave;
            // Same moment as at bank 341, but the code written is 01 instead of 20.
            EscreveNova(kFinalidade, QStringLiteral("01"));
        }
        for (const char* c : {"dbAgFornBradesco", "dbDigAgFornBradesco", "dbCcFornBradesco", "dbDigCcFornBradesco",
                              "lblAgFornBradesco", "lblDigAgFornBradesco", "lblContaFornBradesco",
                              "lblDigContaFornBradesco"})
            tela_.habilitado[QLatin1String(c)] = !Em(codigo_, "02, 10");
        // Nine items, numbered by position as at bank 341, but with code lists of their own; code
        // 04, for instance, enables item 4 alone.
        HabilitaItens(tela_, QStringLiteral("rgTipoServicoBradesco"), codigo_,
                      {"01, 02, 03, 05, 10, 41", "01, 02, 03, 10, 41", "01, 02, 03, 05, 10, 30, 31, 41, 43",
                       "16, 17, 18, 19, 21, 22, 25, 27", "01, 02, 03, 04, 10, 41", "01, 02, 03, 05, 10, 41",
                       "01, 02, 03, 10, 41", "01, 02, 03, 10, 41", "01, 02, 03, 05, 06, 10, 30, 31, 41, 43"});
        HabilitaItens(tela_, QStringLiteral("rgTipoServicoDupBradesco"), codigo_,
                      {"30, 31", "13, 30, 31", "19, 28"});
    }

    void Citibank()
    {
        const TabelaBanco& t = korva::titulo_pagar::Citibank();
        if (Paginas(t) && codigo_ == u"081")
            tela_.carregaCamposCodigoBarra = true;
        tela_.visivel[QStringLiteral("pnlFilialCCCtb")] = codigo_ == u"073";
        // Asked after Paginas, so a code from the table gives a definite answer; with any other
        // code the tab's earlier state decides.
        tela_.saiFilialCitibank = VisivelAgora(QStringLiteral("TabCreditoCCCtb"), true);
    }

    // Banks 41, 422, 637 and 756 have no table here: two shared functions supply their screen and
    // their defaults. The flags are copied to the outer result, so callers read them in the same
    // place for every bank.
    void BancoDeLista()
    {
        tela_.tela = ConfiguraModalidadeBanco(e_.banco, linha_, e_.estado, e_.linhaDigitavelNaConta);
        tela_.carregaCamposCodigoBarra = tela_.tela->carregaCamposCodigoBarra;
        tela_.contaPorLinhaDigitavel = tela_.tela->contaPorLinhaDigitavel;
        // Takes the place of the previous mode when the caller passes none, so that the call below
        // still gets a string.
        QString descartavel;
        tela_.padroes = IniciaCamposModalidade(e_.banco, linha_, Nova(),
                                               e_.modalidadeAnterior ? *e_.modalidadeAnterior : descartavel,
                                               e_.doFornecedor);
    }

    // A control's own flag after this run: what it set, else what it was.
    bool VisivelAgora(const QString& controle, bool aba = false) const
    {
        // Tabs and other controls are kept in different maps, so the flag has to match the way the
        // name was stored.
        const QHash<QString, bool>& mapa = aba ? tela_.abaVisivel : tela_.visivel;
        if (mapa.contains(controle))
            return mapa.value(controle);
        // For the four list banks the payee panel's state is held in the nested result, not in the
        // map, so it is read from there.
        if (!aba && tela_.tela && controle == NomeDoBancoDeLista())
            return tela_.tela->painelNomeVisivel;
        // These three are the banks' own tabs: each counts as visible only while it is the
        // selected bank tab.
        if (controle.startsWith(u"Tab") && (controle == u"TabBradesco" || controle == u"TabBradescoCNAB240" ||
                                            controle == u"TabHSBC"))
            return e_.abaBanco == controle;
        // Without a callback for the earlier state, a control counts as visible, which makes
        // PassoFinal keep columns rather than clear them.
        return e_.visivelAntes ? e_.visivelAntes(controle) : true;
    }

    QString NomeDoBancoDeLista() const
    {
        // These names must equal those in ControlesDoFavorecido; otherwise the nested panel state
        // would not be found.
        switch (e_.banco) {
        case 41: return QStringLiteral("PnlBanrisulFavorecido");
        case 422: return QStringLiteral("PnlSafraFavorecido");
        case 637: return QStringLiteral("pnlSofisaFavorecido");
        case 756: return QStringLiteral("PnlFavorecidoCPF_CNPJSicoob");
        default: return {};
        }
    }

    bool AlgumVisivel(std::initializer_list<const char*> controles) const
    {
        for (const char* c : controles)
            if (VisivelAgora(QLatin1String(c)))
                return true;
        return false;
    }

    // The controls that decide whether a new row keeps the payee's name and document.
    std::pair<QString, QString> ControlesDoFavorecido() const
    {
        // The first control governs the name and the second the document; banks with a single
        // control give it twice. For 237 in CNAB 240 both are the data panel, so code 16, which
        // shows the name panel but hides the data panel, clears the name of a new row as well.
        switch (e_.banco) {
        case 1: return {QStringLiteral("pnlFavorecidoBB"), QStringLiteral("pnlDadosFavorecidoBB")};
        case 33: return {QStringLiteral("pnlFavorecidoSantander"), QStringLiteral("pnlDadosFavorecidoSantander")};
        case 41: return {QStringLiteral("PnlBanrisulFavorecido"), QStringLiteral("PnlBanrisulFavorecido")};
        case 237:
            return e_.bradescoCnab240
                       ? std::pair{QStringLiteral("pnlDadosFavorecidoBradesco"), QStringLiteral("pnlDadosFavorecidoBradesco")}
                       : std::pair{QStringLiteral("TabBradesco"), QStringLiteral("TabBradesco")};
        case 341: return {QStringLiteral("pnlFavorecidoItau"), QStringLiteral("pnlDadosFavorecidoItau")};
        case 356: return {QStringLiteral("pnlFavorecidoReal"), QStringLiteral("pnlDadosFavorecidoReal")};
        case 399: return {QStringLiteral("TabHSBC"), QStringLiteral("TabHSBC")};
        case 409: return {QStringLiteral("pnlFavorecidoUnb"), QStringLiteral("pnlDadosFavorecidoUnb")};
        case 422: return {QStringLiteral("PnlSafraFavorecido"), QStringLiteral("PnlSafraFavorecido")};
        case 637: return {QStringLiteral("pnlSofisaFavorecido"), QStringLiteral("pnlSofisaFavorecido")};
        case 745: return {QStringLiteral("pnlFavorecidoCtb"), QStringLiteral("pnlDadosFavorecidoCtb")};
        case 756:
            return {QStringLiteral("PnlFavorecidoCPF_CNPJSicoob"), QStringLiteral("PnlFavorecidoCPF_CNPJSicoob")};
        default: return {};
        }
    }

    bool Vazia(const char* coluna) const { return linha_.Texto(QLatin1String(coluna)).isEmpty(); }

    // Fills the payee first, then the drawer copied from it, then the payer, and finally clears
    // what a new row shouldn't keep. Most fills happen only when the target column is empty, so
    // typed values survive. Moving the drawer copies ahead of the payee fills would copy blanks.
    void PassoFinal()
    {
        const TituloDaTela& t = e_.titulo;
        if (Nova() && Vazia("RAZAO_SOCIAL_FAVORECIDO") &&
            AlgumVisivel({"pnlFavorecidoBradesco", "pnlFavorecidoBB", "pnlFavorecidoReal", "pnlFavorecidoSantander",
                          "pnlFavorecidoUnb", "pnlFavorecidoCtb", "TabBradesco", "TabBradescoCNAB240", "TabHSBC",
                          "PnlFavorecidoSicoob"}))
            linha_.Escreve(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), t.razaoSocialFornecedor);
        // When this run hasn't set the panel, as with other banks, the answer comes from its
        // earlier state.
        const bool itau = VisivelAgora(QStringLiteral("pnlFavorecidoItau"));
        // Bank 001 writes the payer of every boleto in its J-52 segment and
        // has no payer panel: the local company pays.
        const bool boletoBrasil = e_.banco == 1 && Em(codigo_, "30, 31");
        if (itau && Vazia("RAZAO_SOCIAL_SACADOR"))
            EscreveSempre(QStringLiteral("RAZAO_SOCIAL_SACADOR"), linha_.Texto(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")));
        if (itau || boletoBrasil) {
            // The local company is requested only for these cases; with no callback or no company,
            // the payer columns stay as they are.
            const std::optional<EmpresaLocal> empresa = e_.empresaLocal ? e_.empresaLocal() : std::nullopt;
            // The payer's name decides for all three columns, so one already present also protects
            // its person type and document.
            if (empresa && Vazia("RAZAO_SOCIAL_PAGADOR")) {
                EscreveSempre(QStringLiteral("RAZAO_SOCIAL_PAGADOR"), empresa->razaoSocial);
                EscreveSempre(QStringLiteral("TIPO_PESSOA_PAGADOR"), empresa->tipoPessoa);
                EscreveSempre(QStringLiteral("CNPJ_CPF_PAGADOR"), empresa->cgc);
            }
        }
        // Person type and document are written together, so the type always belongs to the number
        // beside it.
        if (Nova() && Vazia("CNPJ_CPF_FAVORECIDO") &&
            AlgumVisivel({"TabHSBC", "TabBradesco", "pnlDadosFavorecidoBB", "pnlDadosFavorecidoReal",
                          "pnlDadosFavorecidoUnb", "pnlDadosFavorecidoCtb", "pnlFavorecidoSantander",
                          "pnlFavorecidoBradesco", "PnlFavorecidoSicoob"})) {
            linha_.Escreve(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), t.tipoPessoaFornecedor);
            linha_.Escreve(QStringLiteral("CNPJ_CPF_FAVORECIDO"), t.cgcFornecedor);
        }
        // Copies whatever the payee columns hold by now, including values written just above.
        if (itau && Vazia("CNPJ_CPF_SACADOR")) {
            EscreveSempre(QStringLiteral("TIPO_PESSOA_SACADOR"), linha_.Texto(QStringLiteral("TIPO_PESSOA_FAVORECIDO")));
            EscreveSempre(QStringLiteral("CNPJ_CPF_SACADOR"), linha_.Texto(QStringLiteral("CNPJ_CPF_FAVORECIDO")));
        }
        // Existing rows stop here: the registered payee and the clearing below apply to insertions
        // only.
        if (!Nova())
            return;
        // A registered payee replaces the values filled so far, even when they weren't empty. The
        // drawer columns were copied earlier and don't follow this change.
        if (t.codigoFavorecido != 0) {
            linha_.Escreve(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), t.tipoPessoaFornecedor);
            linha_.Escreve(QStringLiteral("CNPJ_CPF_FAVORECIDO"), t.cgcFavorecido);
            linha_.Escreve(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), t.bancoFavorecido);
            linha_.Escreve(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"), t.agenciaFavorecido);
            linha_.Escreve(QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), t.contaFavorecido);
            linha_.Escreve(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), t.digitoAgenciaFavorecido);
            linha_.Escreve(QStringLiteral("DIGITO_CONTA_FORNECEDOR"), t.digitoContaFavorecido);
            linha_.Escreve(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), t.razaoFavorecido);
        }
        const auto [nome, dados] = ControlesDoFavorecido();
        // A bank without known controls gives empty names, and then nothing is cleared.
        if (nome.isEmpty())
            return;
        // A new row doesn't keep a payee value whose control is hidden, even one just taken from
        // the registered payee. For bank 1, code 16 hides both panels and clears name and
        // document, while code 11 hides just the data panel and keeps the name.
        if (!Vazia("RAZAO_SOCIAL_FAVORECIDO") && !VisivelAgora(nome))
            linha_.Limpa(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"));
        if (!Vazia("CNPJ_CPF_FAVORECIDO") && !VisivelAgora(dados)) {
            linha_.Limpa(QStringLiteral("TIPO_PESSOA_FAVORECIDO"));
            linha_.Limpa(QStringLiteral("CNPJ_CPF_FAVORECIDO"));
        }
    }

    const EntradaTela& e_;
    // The caller's own row: writes take effect at once and are read back by later steps of the
    // same run.
    LinhaColunas& linha_;
    const QString codigo_;
    // Starts empty and holds only what this run decides.
    TelaModalidade tela_;
};

}  // namespace

// The screen state is returned, while the row passed in is changed in place. Existing rows can
// change too, since some columns are written in any row state.
TelaModalidade DerivaTelaModalidade(const EntradaTela& entrada, LinhaColunas& linha)
{
    return Configuracao(entrada, linha).Executa();
}

}  // namespace korva::titulo_pagar
