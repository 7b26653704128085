/*
 * Turns a form's table into one print job for one invoice. ImprimeNotaEntrada first lets the
 * invoice's company divert it to another form, then opens the header query, configures the
 * printer, opens the job and has an Execucao compose the sheets. Compoe settles the number and
 * hands over to one of four paging methods; three of them replay a list of events planned from the
 * item totals. Values reach the paper through Coloca and ColocaLinha, which render each content
 * and skip empty texts. The header row, number and calling list are shared inside Execucao, so
 * AbreCabecalho must run before Compoe and MarcaImpressa.
 */
#include "src/printing/formularios_entrada/MotorFormulario.h"

#include "host/host_api.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/dotmatrix/TRDprint.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/Texto.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/core/Formatacao.h"
#include "src/printing/formularios_entrada/FormatosFormulario.h"
#include "src/printing/formularios_entrada/NumeracaoNotaEntrada.h"
#include "src/printing/formularios_entrada/PaginacaoContinua.h"
#include "src/records/invoice/RegistroNotaEntrada.h"

#include <initializer_list>

namespace korva::formularios_entrada {

namespace {

using platform::Decimal;
using platform::db::DataSet;
using platform::db::Query;
using platform::dotmatrix::TRDprint;

const QString kParametroChave = QStringLiteral("SEQUENCIAL_NOTA_ENTRADA");

// The job of one run: whatever is still open when the run leaves is dropped.
class Trabalho {
public:
    // Opening happens in the constructor, so the printer's settings have to be in place before a
    // Trabalho is created.
    explicit Trabalho(TRDprint& impressora) : impressora_(impressora) { impressora_.Abrir(); }
    ~Trabalho()
    {
        // An early return or an exception arrives here with the job still open; a job that was
        // closed normally is left alone.
        if (impressora_.Aberto())
            impressora_.Descarta();
    }
    // Copying is barred because two holders of one printer would both try to drop the same job.
    Trabalho(const Trabalho&) = delete;
    Trabalho& operator=(const Trabalho&) = delete;

private:
    TRDprint& impressora_;
};

void Configura(TRDprint& p, const ConfiguracaoImpressora& c)
{
    p.SetFonteTamanhoPadrao(c.fonte);
    p.SetTamanhoQteColunas(c.colunas);
    p.SetTamanhoQteLinhas(c.linhas);
    p.SetTamanhoQteLPP(c.lpp);
    if (c.gerenciador)
        p.SetUsaGerenciadorImpr(*c.gerenciador);
    if (c.preview)
        p.OpcoesPreview().Preview = *c.preview;
}

// The set-up once rule: the first form printed on a component shows it.
void ConfiguraUmaVez(TRDprint& p)
{
    // The component's Tag is the memory of this rule: 0 means not shown yet. The result of Setup
    // is not looked at, so the dialog counts as shown however the user leaves it.
    if (p.Tag() == 0) {
        p.Setup();
        p.SetTag(1);
    }
}

// Serves statements whose one parameter is the invoice key. A statement with further parameters
// has to bind them before Open, as AbreCabecalhoDaLista does by hand.
void Abre(Query& consulta, const QString& sql, double chave)
{
    consulta.SQL().SetText(sql);
    DefineChave(consulta, kParametroChave, chave);
    consulta.Open();
}

// The first row set that has the column wins, so the order of the list is an order of precedence.
// The list must hold at least one entry, since the fallback dereferences its beginning.
const DataSet* ComCampo(std::initializer_list<const DataSet*> linhas, const char* campo)
{
    for (const DataSet* linha : linhas)
        if (linha->FindField(campo))
            return linha;
    return *linhas.begin();  // FieldByName names the missing field
}

// One content as the form prints it; an empty text places nothing.
QString Renderiza(const Conteudo& c, const DataSet& linha, const Decimal& numero, bool regraZero)
{
    // The field is looked up when called, not here, because contents such as Fixo and NumeroCurto
    // have a null campo.
    auto campo = [&]() -> const platform::db::Field& { return *linha.FieldByName(c.campo); };
    // For Fixo, texto is the value itself and must not be doubled as a prefix.
    const QString prefixo = c.formato != Formato::Fixo && c.texto ? QString::fromUtf8(c.texto) : QString();
    // Shared path of the amount, quantity, rate and mask formats. The zero rule is applied before
    // the prefix is added, so a suppressed value leaves no lone prefix on the line: with the rule
    // on, 0 and -5 both give an empty text.
    auto numerico = [&](auto formata) -> QString {
        const Decimal valor = campo().AsDecimal();
        if (regraZero && valor <= 0)
            return {};
        return prefixo + formata(valor);
    };
    switch (c.formato) {
    case Formato::Fixo:
        return QString::fromUtf8(c.texto);
    case Formato::NumeroNota:
        // Without a field this prints the number settled by NumeroImpresso, which can differ from
        // the one in the header row.
        return prefixo + NumeroNota(c.campo ? campo().AsDecimal() : numero);
    case Formato::Texto: {
        const QString texto = prefixo + TextoDoCampo(campo());
        // The cut is made after the prefix is added, so the prefix uses up width: a prefix of 3
        // characters and a largura of 10 leave 7 for the field.
        return c.largura > 0 ? texto.left(c.largura) : texto;
    }
    case Formato::TextoSemAcentos:
        return RemoveAcentos(TextoDoCampo(campo()));
    case Formato::TextoDireita:
        return EspacosEsquerda(TextoDoCampo(campo()), c.largura);
    case Formato::Valor:
        return numerico([](const Decimal& v) { return Valor(v); });
    case Formato::ValorDireita:
        return numerico([&](const Decimal& v) { return ValorDireita(v, c.largura); });
    case Formato::Quantidade:
        return numerico([](const Decimal& v) { return Quantidade(v); });
    case Formato::QuantidadeDireita:
        return numerico([&](const Decimal& v) { return QuantidadeDireita(v, c.largura); });
    case Formato::Aliquota:
        return numerico([&](const Decimal& v) { return Aliquota(QString::fromLatin1(c.mascara), v); });
    case Formato::Documento:
        return prefixo + DocumentoFiscal(TextoDoCampo(campo()));
    case Formato::Mascara:
        return numerico([&](const Decimal& v) {
            const QString texto = korva::FormatFloat(QString::fromLatin1(c.mascara), v);
            return c.largura > 0 ? EspacosEsquerda(texto, c.largura) : texto;
        });
    // The zero rule does not reach this format: a stored rate of 0 prints "0%", while a null one
    // prints `texto`. The padding comes last and counts the sign, so 12 in a width of 4 is " 12%".
    case Formato::Percentual: {
        const QString texto = campo().IsNull() ? QString::fromUtf8(c.texto) : PercentualInteiro(campo().AsDecimal());
        return EspacosEsquerda(texto, c.largura);
    }
    case Formato::Trecho:
        // inicio counts from 1 and mid from 0: inicio 41 with largura 40 becomes mid(40, 40),
        // characters 41 to 80.
        return TextoDoCampo(campo()).mid(c.inicio - 1, c.largura);
    case Formato::CepComHifen: {
        const QString cep = TextoDoCampo(campo());
        // The hyphen goes in by position: "12345678" prints as "12345-678", and an empty field
        // still prints "-".
        return cep.mid(0, 5) + u'-' + cep.mid(5, 3);
    }
    case Formato::NumeroCurto:
        return NumeroNotaParcial(numero);
    }
    return {};
}

void Imprime(TRDprint& p, int linha, int coluna, const QString& texto, TTipoFonte fonte = {})
{
    // Null fields, suppressed zeros and unused slices end here, so callers can pass a text without
    // testing it first.
    if (!texto.isEmpty())
        p.ImpF(linha, coluna, texto, fonte);
}

// One print of one invoice on one form. It keeps references to the form and the printer, which
// must outlive it. The header query stays open for the whole run, because the number, the
// observations, the totals and the key of the printed mark are all read from its row.
class Execucao {
public:
    Execucao(const Formulario& f, TRDprint& p, double chave) : f_(f), p_(p), chave_(chave) {}

    void AbreCabecalho(korva::host::InvoiceListForm* dono);
    // To be tested before Compoe, which reads header fields without checking that there is a row.
    bool TemCabecalho() const { return !cabecalho_.IsEmpty(); }
    // Composes the sheets (the silent abort when the form refuses the invoice).
    void Compoe();
    void MarcaImpressa();

private:
    void Coloca(const std::vector<Colocacao>& colocacoes, std::initializer_list<const DataSet*> linhas);
    void Coloca(const std::vector<Colocacao>& colocacoes) { Coloca(colocacoes, {&cabecalho_}); }
    void ColocaLinha(const std::vector<ColunaItem>& colunas, const DataSet& item, int linha, bool regraZero);
    void AbreItens(Query& itens, ConsultaItens consulta) const;
    static std::vector<Decimal> Totais(Query& itens);
    QString Campo(const char* nome) const { return TextoDoCampo(*cabecalho_.FieldByName(nome)); }

    void NumeroImpresso();
    int ValorPorExtenso();
    void MarcaCondicional();
    void Titulos(int linhaExtenso);
    void CompoeFolhaUnica(const FolhaUnica& folha);
    void CompoeFolhasContinuas(const FolhasContinuas& folhas);
    void CompoeDuasAreas(const DuasAreas& areas);
    void CompoeFolhasComTransporte(const FolhasComTransporte& folhas);
    // The client, carrier and rural property of the print: the list row's,
    // or the invoice's own when a numbering form is called without a list.
    void AbreCabecalhoDaLista(korva::host::InvoiceListForm* dono);

    const Formulario& f_;
    TRDprint& p_;
    double chave_;
    Query cabecalho_{&BancoCompartilhado()};
    // Set by NumeroImpresso at the start of Compoe; contents that name no field print this value.
    Decimal numero_;
    korva::host::InvoiceListForm* lista_ = nullptr;  // the calling list, standing on a row
};

void Execucao::AbreCabecalho(korva::host::InvoiceListForm* dono)
{
    // Forms bound to the invoice alone need nothing from the list, so dono is ignored for them and
    // lista_ stays null.
    if (!f_.clienteDaLista) {
        Abre(cabecalho_, SqlCabecalho(f_.cabecalho), chave_);
        return;
    }
    AbreCabecalhoDaLista(dono);
}

void Execucao::AbreCabecalhoDaLista(korva::host::InvoiceListForm* dono)
{
    // The client forms print the client and carrier chosen for this print on
    // the calling list's row; without a list there is nobody to ask, but for
    // the forms that number the invoice, which print its own.
    DataSet* notas = dono ? &dono->Q_Nota_Entrada() : nullptr;
    // A list that is closed or empty counts as no list at all, as it has no row to read the
    // choices from.
    const bool temLinha = notas && notas->Active() && !notas->IsEmpty();
    // The refusal comes before the job is opened, so nothing has been sent to the printer at this
    // point.
    if (!temLinha && !f_.numeracao) {
        platform::ui::MessageDlg(MensagemSemListaDeNotas(), platform::ui::mtInformation, platform::ui::mbOK);
        platform::Abort();
    }
    // These keep their default value when the invoice's own choices are looked up and no row is
    // found; the header query is still run with them.
    Decimal cliente, transportadora, propriedade;
    if (temLinha) {
        // lista_ is set only on this path, so the numbering later receives either a list standing
        // on a row or null.
        lista_ = dono;
        cliente = notas->FieldByName("CODIGO_CLIENTE")->AsDecimal();
        transportadora = notas->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsDecimal();
        propriedade = Decimal::FromDouble(dono->id_propriedade());
    } else {
        Query propria(&BancoCompartilhado());
        Abre(propria, SqlEscolhasDaNota(), chave_);
        if (!propria.IsEmpty()) {
            cliente = propria.FieldByName("CODIGO_CLIENTE")->AsDecimal();
            transportadora = propria.FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsDecimal();
            propriedade = propria.FieldByName("ID_PROPRIEDADE_RURAL")->AsDecimal();
        }
    }
    // The two statements take different parameters, PROPRIEDADE in one and TRANSPORTADORA in the
    // other. The same flag therefore has to choose both the text here and the binding below.
    cabecalho_.SQL().SetText(f_.propriedadeDaLista ? SqlCabecalhoClienteEPropriedade(f_.cabecalho.marca)
                                                   : SqlCabecalhoClienteDaLista(f_.cabecalho.marca));
    DefineChave(cabecalho_, kParametroChave, chave_);
    cabecalho_.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsDecimal(cliente);
    if (f_.propriedadeDaLista)
        cabecalho_.ParamByName(QStringLiteral("PROPRIEDADE"))->SetAsDecimal(propriedade);
    else
        cabecalho_.ParamByName(QStringLiteral("TRANSPORTADORA"))->SetAsDecimal(transportadora);
    cabecalho_.Open();
}

// Places fixed-position values. Each one is looked up in the given row sets, so values from
// separate queries can sit in one table of placements; `linhas` must not be empty.
void Execucao::Coloca(const std::vector<Colocacao>& colocacoes, std::initializer_list<const DataSet*> linhas)
{
    for (const Colocacao& c : colocacoes) {
        // A content without a field still needs a row to pass along, and takes the first one
        // although nothing is read from it.
        const DataSet& linha = c.conteudo.campo ? *ComCampo(linhas, c.conteudo.campo) : **linhas.begin();
        // The zero rule is off for fixed positions, so a total of 0 prints as "0,00" instead of
        // leaving its box blank.
        Imprime(p_, c.linha, c.coluna, Renderiza(c.conteudo, linha, numero_, false), c.fonte);
    }
}

// Prints the record the query stands on and does not move it; the caller steps to the next item.
void Execucao::ColocaLinha(const std::vector<ColunaItem>& colunas, const DataSet& item, int linha, bool regraZero)
{
    for (const ColunaItem& c : colunas)
        Imprime(p_, linha, c.coluna, Renderiza(c.conteudo, item, numero_, regraZero), c.fonte);
}

void Execucao::AbreItens(Query& itens, ConsultaItens consulta) const
{
    // The key is bound anew for each items query, so the same form can be opened more than once
    // with different filters.
    Abre(itens, SqlItens(consulta), chave_);
}

// Collects one total per item in query order for the sheet planners, which need every amount
// before the first line is printed. The query is rewound at the end, so the caller can then step
// through it alongside the planned events.
std::vector<Decimal> Execucao::Totais(Query& itens)
{
    std::vector<Decimal> totais;
    totais.reserve(static_cast<size_t>(itens.RecordCount()));
    for (itens.First(); !itens.Eof(); itens.Next())
        totais.push_back(itens.FieldByName("VALOR_TOTAL")->AsDecimal());
    // Without this rewind the first item event would find the query at its end.
    itens.First();
    return totais;
}

// The stored number; a form that numbers at print time shows, on an invoice
// never printed, the next number of the company's series instead.
void Execucao::NumeroImpresso()
{
    numero_ = cabecalho_.FieldByName("NOTA_ENTRADA")->AsDecimal();
    // Numbering forms take this branch and return, so the projected number below cannot replace
    // the one just given.
    if (f_.numeracao) {
        NotaParaNumerar nota;
        nota.sequencialNotaEntrada = cabecalho_.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsLargeInt();
        nota.codigoEmpresa = cabecalho_.FieldByName("CODIGO_EMPRESA")->AsLargeInt();
        nota.usoInterno = Campo("USO_INTERNO");
        nota.notaEntrada = numero_;
        nota.marcaPrograma = f_.numeracao->marca;
        if (f_.numeracao->comPropriedade) {
            const auto* encontrada = cabecalho_.FieldByName("ID_PROPRIEDADE_ENCONTRADA");
            // A property that was not found leaves idPropriedadeRural as NotaParaNumerar
            // initialises it.
            if (!encontrada->IsNull())
                nota.idPropriedadeRural = encontrada->AsLargeInt();
        }
        // lista_ is null when the invoice is printed without a usable list; the number returned is
        // the one every sheet shows.
        numero_ = NumeraNotaEntrada(lista_, nota);
        return;
    }
    // An invoice whose USO_INTERNO is "I" keeps its stored number; the others show the projected
    // one.
    if (f_.numeroProjetado && Campo("USO_INTERNO") != u"I")
        numero_ = ProximoNumeroNota(cabecalho_.FieldByName("CODIGO_EMPRESA")->AsDecimal());
}

// The row of the last slice placed.
int Execucao::ValorPorExtenso()
{
    const auto& e = *f_.extenso;
    const QStringList fatias =
        ExtensoEmFatias(cabecalho_.FieldByName("VALOR_TOTAL")->AsDecimal(), e.largura, e.quantas);
    // Starts at the first row so that the result is usable even when no slice has text. With linha
    // 20 and words that fill two of three slices, rows 20 and 21 print and 21 is returned.
    int ultima = e.linha;
    for (int i = 0; i < fatias.size(); ++i) {
        if (fatias[i].isEmpty())
            continue;
        Imprime(p_, e.linha + i, e.coluna, fatias[i]);
        ultima = e.linha + i;
    }
    return ultima;
}

// Looks up the sales parameters of the company in the header row. No parameters row, or a null
// column, leaves the mark off the form.
void Execucao::MarcaCondicional()
{
    const auto& m = *f_.marcaCondicional;
    Query parametros(&BancoCompartilhado());
    parametros.SQL().SetText(SqlParametrosVenda());
    parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        ->SetAsDecimal(cabecalho_.FieldByName("CODIGO_EMPRESA")->AsDecimal());
    parametros.Open();
    if (parametros.IsEmpty() || parametros.FieldByName(m.campo)->IsNull())
        return;
    const Decimal valor = parametros.FieldByName(m.campo)->AsDecimal();
    for (int marcado : m.valores)
        if (valor == Decimal(marcado))
            Imprime(p_, m.linha, m.coluna, QString::fromUtf8(m.texto));
}

// Prints the titles in the layout the form's variant holds; a form without titles does not even
// run the query. linhaExtenso matters just to TitulosEmLinhas, when its primeiraLinha is 0.
void Execucao::Titulos(int linhaExtenso)
{
    if (std::holds_alternative<std::monostate>(f_.titulos))
        return;
    Query titulos(&BancoCompartilhado());
    Abre(titulos, SqlTitulos(f_.marcaTitulos), chave_);
    // These read the title the query stands on, so every layout below can share them while it
    // moves the query itself.
    auto numero = [&] { return TextoDoCampo(*titulos.FieldByName("NUMERO_TITULO")); };
    auto vencimento = [&] { return TextoDoCampo(*titulos.FieldByName("DATA_VENCIMENTO")); };
    auto valor = [&] { return titulos.FieldByName("VALOR")->AsDecimal(); };

    if (const auto* corridos = std::get_if<TitulosCorridos>(&f_.titulos)) {
        int linha = corridos->linha;
        int coluna = corridos->coluna;
        for (; !titulos.Eof(); titulos.Next()) {
            const QString texto = numero() + QStringLiteral("  ") + vencimento() + QStringLiteral("  ") + Valor(valor());
            // A title is never split: if it would pass the limit it moves to the next row, back at
            // the first column. With column 10, limit 80, spacing 3 and texts of 30, the first
            // goes at 10, the second at 43 (43 + 30 = 73), and the third, at 76, would reach 106
            // and wraps.
            if (coluna + texto.size() > corridos->limite) {
                ++linha;
                coluna = corridos->coluna;
            }
            Imprime(p_, linha, coluna, texto);
            coluna += static_cast<int>(texto.size()) + corridos->espaco;
        }
    } else if (const auto* grade = std::get_if<std::vector<CaixaTitulo>>(&f_.titulos)) {
        // The loop ends at whichever runs out first, boxes or titles, so unused boxes stay blank
        // and titles past the last box are not printed.
        for (size_t i = 0; i < grade->size() && !titulos.Eof(); ++i, titulos.Next()) {
            const CaixaTitulo& caixa = (*grade)[i];
            Imprime(p_, caixa.linha, caixa.colunaNumero, numero());
            Imprime(p_, caixa.linha, caixa.colunaVencimento, vencimento());
            Imprime(p_, caixa.linha, caixa.colunaValor, ValorDireita(valor()));
        }
    } else if (const auto* linhas = std::get_if<TitulosEmLinhas>(&f_.titulos)) {
        // With primeiraLinha 0 the first title shares the row where the amount in words ended, and
        // the following ones go below it.
        const int primeira = linhas->primeiraLinha > 0 ? linhas->primeiraLinha : linhaExtenso;
        for (int i = 0; i < linhas->maximo && !titulos.Eof(); ++i, titulos.Next()) {
            Imprime(p_, primeira + i, linhas->colunaNumero, numero());
            Imprime(p_, primeira + i, linhas->colunaVencimento, vencimento());
            Imprime(p_, primeira + i, linhas->colunaValor, ValorDireita(valor()));
        }
    } else if (const auto* umaLinha = std::get_if<TitulosNumaLinha>(&f_.titulos)) {
        QStringList textos;
        for (; !titulos.Eof(); titulos.Next())
            textos.append(numero() + QStringLiteral(" - ") + vencimento() + QStringLiteral(" - ") + Valor(valor()));
        // With no titles the joined text is empty and Imprime places nothing.
        Imprime(p_, umaLinha->linha, umaLinha->coluna, textos.join(QStringLiteral("  ")));
    }
}

void Execucao::Compoe()
{
    // The number has to be settled first, because the page header placed by every paging method
    // may print it.
    NumeroImpresso();
    // The variant holds one alternative, so the order of these tests is free. A new paging type
    // needs its own branch: the last one uses std::get, which throws for anything but DuasAreas.
    if (const auto* folha = std::get_if<FolhaUnica>(&f_.paginacao))
        CompoeFolhaUnica(*folha);
    else if (const auto* folhas = std::get_if<FolhasContinuas>(&f_.paginacao))
        CompoeFolhasContinuas(*folhas);
    else if (const auto* transporte = std::get_if<FolhasComTransporte>(&f_.paginacao))
        CompoeFolhasComTransporte(*transporte);
    else
        CompoeDuasAreas(std::get<DuasAreas>(f_.paginacao));
}

// Prints everything on one sheet. Rows are worked out from the item count first, then the limit is
// checked, and only then are values placed.
void Execucao::CompoeFolhaUnica(const FolhaUnica& folha)
{
    Query itens(&BancoCompartilhado());
    AbreItens(itens, f_.itens);
    const int quantidade = itens.RecordCount();

    // The observation rows, worked out before anything is placed so that a
    // form over its limit leaves nothing behind.
    struct LinhaObservacao {
        int linha;
        int coluna;
        QString texto;
    };
    std::vector<LinhaObservacao> observacoes;
    int linhasObservacao = 0;
    if (const auto* fatias = std::get_if<ObservacoesEmFatias>(&f_.observacoes)) {
        // The last item is on primeiraLinhaItem + quantidade - 1. With first row 20 and 3 items,
        // linhasAposItens 1 gives 20 + 3 + 1 - 1 = 23, right below row 22, and 2 gives 24.
        int linha = folha.primeiraLinhaItem + quantidade + fatias->linhasAposItens - 1;
        for (const QString& fatia : Fatias(JuntaLinhas(Campo("OBSERVACOES")), fatias->largura, fatias->quantas))
            if (!fatia.isEmpty())
                observacoes.push_back({linha++, fatias->coluna, fatia});
        // Slices are the one kind of observation that counts towards the limit; the other two
        // leave linhasObservacao at 0. Empty slices were not added, so they use up no line.
        linhasObservacao = static_cast<int>(observacoes.size());
    } else if (const auto* fixas = std::get_if<ObservacoesEmLinhasFixas>(&f_.observacoes)) {
        // Without joining, line breaks stay in the text and count as characters of the 80-wide
        // slices.
        const QString texto = fixas->juntaLinhas ? JuntaLinhas(Campo("OBSERVACOES")) : Campo("OBSERVACOES");
        const QStringList partes = Fatias(texto, 80, 3);
        for (int i = 0; i < 3; ++i)
            observacoes.push_back({fixas->linhas[i], fixas->coluna, i == 2 ? partes[i].trimmed() : partes[i]});
    } else if (const auto* guardadas = std::get_if<ObservacoesLinhasGuardadas>(&f_.observacoes)) {
        int linha = folha.primeiraLinhaItem + quantidade;
        for (const QString& texto : LinhasGuardadas(Campo(guardadas->campo)))
            observacoes.push_back({linha++, guardadas->coluna, texto});
    }
    const int linhas = quantidade + (f_.limite.contaObservacoes ? linhasObservacao : 0);
    // The limit itself is still accepted: with maximo 20 and slices counted, 17 items and 3 slices
    // print, while 18 and 3 are refused. Abort leaves the open job to Trabalho's destructor.
    if (f_.limite.maximo > 0 && linhas > f_.limite.maximo) {
        platform::ui::MessageDlg(MensagemLimiteItens(), platform::ui::mtInformation, platform::ui::mbOK);
        platform::Abort();
    }

    Coloca(f_.cabecalhoPagina);
    if (f_.marcaCondicional)
        MarcaCondicional();
    // The amount in words is placed while the argument is evaluated, so its last row is known
    // before the titles go out.
    Titulos(f_.extenso ? ValorPorExtenso() : 0);
    int linha = folha.primeiraLinhaItem;
    for (itens.First(); !itens.Eof(); itens.Next())
        ColocaLinha(f_.colunasItem, itens, linha++, f_.regraZero);
    for (const LinhaObservacao& o : observacoes)
        Imprime(p_, o.linha, o.coluna, o.texto);
    Coloca(f_.fechamento);
    if (f_.segundaLista) {
        int linhaSegunda = f_.segundaLista->primeiraLinha;
        // The first walk left the query at its end, so it is rewound to print the same items again
        // from the second list's own row.
        for (itens.First(); !itens.Eof(); itens.Next())
            ColocaLinha(f_.segundaLista->colunas, itens, linhaSegunda++, f_.regraZero);
    }
    p_.Novapagina();
}

// Lets the items and the observation run over as many sheets as the plan asks for. The plan fixes
// rows and carried totals beforehand; this method just carries out its events in order.
void Execucao::CompoeFolhasContinuas(const FolhasContinuas& folhas)
{
    Query itens(&BancoCompartilhado());
    AbreItens(itens, f_.itens);
    const QString observacao = JuntaLinhas(Campo("OBSERVACOES"));
    // The observation enters the plan as a count of slices, since it takes up sheet lines like the
    // items; its text is cut later with the same width, which keeps count and slices in step.
    const auto eventos = PlanejaFolhasContinuas(folhas.linhaAntes, folhas.limite, Totais(itens),
                                                LinhasNecessarias(observacao, folhas.larguraObservacao));
    Coloca(f_.cabecalhoPagina);
    using Tipo = EventoContinuo::Tipo;
    for (const EventoContinuo& e : eventos) {
        switch (e.tipo) {
        case Tipo::Item:
            ColocaLinha(f_.colunasItem, itens, e.linha, f_.regraZero);
            // Item events carry no item data, so they must match the records one to one; stepping
            // here keeps the pair aligned.
            itens.Next();
            break;
        case Tipo::ATransportar:
            Imprime(p_, e.linha, folhas.colunaTransporte,
                    QStringLiteral("A TRANSPORTAR....           ") + ValorTransporte(e.total));
            break;
        case Tipo::NovaFolha:
            // The boxes belong to the sheet being left, so they go out before the page change and
            // the header after it.
            Coloca(folhas.asteriscos);
            p_.Novapagina();
            Coloca(f_.cabecalhoPagina);
            break;
        case Tipo::DeTransporte:
            Imprime(p_, e.linha, folhas.colunaTransporte,
                    QStringLiteral("DE TRANSPORTE....           ") + ValorTransporte(e.total));
            break;
        case Tipo::Observacao:
            // indice counts from 0: with a width of 60, index 2 takes the text from offset 120,
            // characters 121 to 180.
            Imprime(p_, e.linha, folhas.colunaObservacao,
                    observacao.mid(static_cast<qsizetype>(e.indice) * folhas.larguraObservacao,
                                   folhas.larguraObservacao));
            break;
        }
    }
    // Placed after the last event, so the closing values land on the last sheet and not on the
    // unfinished ones.
    Coloca(f_.fechamento);
}

// Prints products and services in separate areas of the same sheets. Each area has its own query
// and its own totals, and one plan interleaves them, so that a page change is shared by both.
void Execucao::CompoeDuasAreas(const DuasAreas& d)
{
    // The form's table is shared and constant, so each area works on its own copy of the query
    // options.
    ConsultaItens consultaProdutos = f_.itens;
    consultaProdutos.tipos = TiposMaterial::Produtos;
    ConsultaItens consultaServicos = f_.itens;
    consultaServicos.tipos = TiposMaterial::Servicos;
    consultaServicos.descricaoDoMaterial = true;
    Query produtos(&BancoCompartilhado());
    Query servicos(&BancoCompartilhado());
    AbreItens(produtos, consultaProdutos);
    AbreItens(servicos, consultaServicos);
    // Decides both whether unfinished sheets cover the service boxes and whether the service
    // totals are printed at the end.
    const bool comServicos = !servicos.IsEmpty();
    const PlanoDuasAreas plano = PlanejaDuasAreas(d.areas, Totais(produtos), Totais(servicos));

    Coloca(f_.cabecalhoPagina);
    using Tipo = EventoDuasAreas::Tipo;
    for (const EventoDuasAreas& e : plano.eventos) {
        switch (e.tipo) {
        case Tipo::Produto:
            ColocaLinha(f_.colunasItem, produtos, e.linha, f_.regraZero);
            produtos.Next();
            break;
        case Tipo::Servico:
            ColocaLinha(d.colunasServico, servicos, e.linha, f_.regraZero);
            servicos.Next();
            break;
        // Both areas share the text and the column; the event's row and total tell them apart.
        case Tipo::TransportaProdutos:
        case Tipo::TransportaServicos:
            Imprime(p_, e.linha, d.colunaTransporte, QStringLiteral("A TRANSPORTAR....    ") + ValorTransporte(e.total));
            break;
        case Tipo::NovaFolha:
            if (comServicos)
                Coloca(d.asteriscosServicos);
            Coloca(d.asteriscos);
            // The unfinished sheet gets its shortened number before the page change, while it is
            // still the current sheet.
            Imprime(p_, d.numeroParcial.linha, d.numeroParcial.coluna, NumeroNotaParcial(numero_));
            p_.Novapagina();
            Coloca(f_.cabecalhoPagina);
            break;
        // The brought-forward line has a column of its own, which may differ from that of the
        // carry-forward line.
        case Tipo::DeTransporteProdutos:
        case Tipo::DeTransporteServicos:
            Imprime(p_, e.linha, d.colunaDeTransporte, QStringLiteral("DE TRANSPORTE ..... ") + Valor(e.total));
            break;
        }
    }
    const QStringList observacoes = LinhasGuardadas(Campo("OBSERVACOES"));
    // Observations start below the products of the last sheet: with linhaProdutos 30 and 4 product
    // lines there, the first goes on row 34 and the next on 35.
    for (int i = 0; i < observacoes.size(); ++i)
        Imprime(p_, d.areas.linhaProdutos + plano.linhasProdutosUltimaFolha + i, d.colunaObservacao, observacoes[i]);
    if (comServicos) {
        Query total(&BancoCompartilhado());
        Query iss(&BancoCompartilhado());
        Abre(total, SqlTotalServicos(f_.itens.marca), chave_);
        Abre(iss, SqlValorIss(f_.itens.marca), chave_);
        // Services total and ISS come from two queries; each placement finds the one that has its
        // column through ComCampo.
        Coloca(d.totaisServicos, {&total, &iss});
    }
    Coloca(f_.fechamento);
}

// Prints items over sheets that carry a running total, with observations and closing values on the
// last sheet. Item events and query records advance together, as in the other planned pagings.
void Execucao::CompoeFolhasComTransporte(const FolhasComTransporte& d)
{
    Query itens(&BancoCompartilhado());
    AbreItens(itens, f_.itens);
    const auto eventos = PlanejaFolhasComTransporte(d.folhas, Totais(itens));
    // A form that gives no header for its later sheets repeats the first one in full. The
    // reference points into the form's own table, so nothing is copied.
    const std::vector<Colocacao>& cabecalhoSeguinte =
        d.cabecalhoContinuacao.empty() ? f_.cabecalhoPagina : d.cabecalhoContinuacao;
    Coloca(f_.cabecalhoPagina);
    using Tipo = EventoTransporte::Tipo;
    for (const EventoTransporte& e : eventos) {
        switch (e.tipo) {
        case Tipo::Item:
            ColocaLinha(f_.colunasItem, itens, e.linha, f_.regraZero);
            itens.Next();
            break;
        case Tipo::DeTransporte:
            Imprime(p_, e.linha, d.colunaDeTransporte, QStringLiteral("DE TRANSPORTE .....  ") + Valor(e.total));
            break;
        case Tipo::ATransportar:
            Imprime(p_, e.linha, d.colunaATransportar,
                    QStringLiteral("A TRANSPORTAR....    ") + ValorTransporte(e.total));
            break;
        case Tipo::NovaFolha:
            // The footer covers the sheet being left and therefore has to precede Novapagina; the
            // header that follows opens the new one.
            Coloca(d.rodapeContinuacao);
            p_.Novapagina();
            Coloca(cabecalhoSeguinte);
            break;
        }
    }
    // Reached after the last event, so the current sheet is the last one and its free rows can
    // take the observations.
    if (const auto* fixas = std::get_if<ObservacoesEmLinhasFixas>(&f_.observacoes)) {
        const QString texto = fixas->juntaLinhas ? JuntaLinhas(Campo(fixas->campo)) : Campo(fixas->campo);
        const QStringList partes = Fatias(texto, 80, 3);
        for (int i = 0; i < 3; ++i)
            Imprime(p_, fixas->linhas[i], fixas->coluna, i == 2 ? partes[i].trimmed() : partes[i]);
    } else if (const auto* guardadas = std::get_if<ObservacoesLinhasGuardadas>(&f_.observacoes)) {
        // Below the last item of the last sheet and above its totals.
        int linha = UltimaLinhaUsada(d.folhas, eventos) + 1;
        for (const QString& texto : LinhasGuardadas(Campo(guardadas->campo))) {
            // The limit row itself may still be used: starting at 48 with a limit of 50, three
            // lines print on 48, 49 and 50 and the rest is left out.
            if (d.ultimaLinhaObservacao > 0 && linha > d.ultimaLinhaObservacao)
                break;
            Imprime(p_, linha++, guardadas->coluna, texto);
        }
    }
    Coloca(f_.fechamento);
}

// Records the invoice as printed in a transaction of its own. The key comes from the header row as
// an integer, so the header query must still be open and on its row.
void Execucao::MarcaImpressa()
{
    platform::db::Transaction transacao(BancoCompartilhado());
    registros::MarcaNotaEntradaImpressa(transacao, cabecalho_.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsLargeInt(),
                                        f_.marcaImpressa);
    transacao.Commit();
}

// The company's own form, when it has one; the call then ends silently.
void Despacha(const Despacho& despacho, korva::host::InvoiceListForm* dono, TRDprint& impressora, double chave)
{
    Decimal empresa;
    try {
        // An invoice that is not found, or has no company, gives a default Decimal, which the
        // company table is then compared with like any other code.
        empresa = EmpresaDaNota(chave, despacho.marca).value_or(Decimal());
    } catch (const platform::Exception&) {
        // With avisaFalha the failure is shown and the function goes on with the default company,
        // so an unlisted one lets the calling form print; otherwise the exception reaches the
        // caller.
        if (!despacho.avisaFalha)
            throw;
        platform::ui::MessageBox(MensagemNotaNaoEncontrada(), QStringLiteral(".:: Advertência ::."),
                                 platform::ui::MB_ICONWARNING | platform::ui::MB_OK);
    }
    for (const auto& [codigo, formulario] : despacho.empresas) {
        if (empresa == Decimal(codigo)) {
            // The other form runs a complete print of its own, including any dispatch it has.
            // Abort then keeps the first form from printing the same invoice again.
            ImprimeNotaEntrada(formulario(), dono, impressora, chave);
            platform::Abort();
        }
    }
}

// false when the key has no invoice (the warning has been shown).
bool VerificaNota(double chave)
{
    // Stays false when the query fails, so a failed lookup and a missing invoice give the same
    // warning.
    bool existe = false;
    try {
        existe = EmpresaDaNota(chave, QStringLiteral("/*PRG #7955*/")).has_value();
    } catch (const platform::Exception&) {
    }
    if (!existe)
        platform::ui::MessageBox(MensagemNotaNaoEncontrada(), QStringLiteral(".:: Advertência ::."),
                                 platform::ui::MB_ICONWARNING | platform::ui::MB_OK);
    return existe;
}

}  // namespace

QString MensagemLimiteItens() { return QStringLiteral("A nota possui mais itens que o permitido!"); }

QString MensagemNotaNaoEncontrada() { return QStringLiteral("Nota Fiscal não encontrada para impressão."); }

QString MensagemSemCabecalho(const Formulario& formulario)
{
    // Tested before destinatario, because the header queries of these forms take the client from
    // the list and do not use that setting.
    if (formulario.clienteDaLista)
        return QStringLiteral("Nota não impressa neste formulário: a nota não existe, ou o cliente ou a "
                              "transportadora escolhidos para a impressão não estão cadastrados.");
    if (formulario.cabecalho.destinatario == Destinatario::Cliente)
        return QStringLiteral("Nota não impressa neste formulário: a nota não existe ou não tem cliente "
                              "cadastrado (o formulário imprime o cliente da nota).");
    return QStringLiteral("Nota não impressa neste formulário: a nota não existe ou o seu fornecedor não tem "
                          "cadastro.");
}

QString MensagemSemListaDeNotas()
{
    return QStringLiteral("Esta nota só pode ser impressa a partir da lista de notas de entrada, que informa o "
                          "cliente e a transportadora da impressão.");
}

// Runs a print from start to end. Fechar reports whether the job was closed successfully; a false
// result leaves the invoice unmarked. It stands first in the final condition because numbering
// forms, which skip the mark, still need their job closed.
void ImprimeNotaEntrada(const Formulario& formulario, korva::host::InvoiceListForm* AOwner,
                        platform::dotmatrix::TRDprint& Impressora, double SequencialNotaEntrada)
{
    if (formulario.despacho)
        Despacha(*formulario.despacho, AOwner, Impressora, SequencialNotaEntrada);
    // Remembers that the warning was shown, so the missing header further down ends the run
    // without a second message.
    const bool avisada = formulario.verificaNota && !VerificaNota(SequencialNotaEntrada);

    Execucao execucao(formulario, Impressora, SequencialNotaEntrada);
    // Done before the job opens, since this call can refuse the print with a message of its own.
    execucao.AbreCabecalho(AOwner);
    Configura(Impressora, formulario.impressora);
    Trabalho trabalho(Impressora);
    // A refused set-up ends this kind of form with a plain return, the next kind with Abort;
    // either way Trabalho drops the open job.
    if (formulario.configuracao == Configuracao::SempreEUmaVez && !Impressora.Setup())
        return;
    if (formulario.configuracao == Configuracao::NaAbertura && !Impressora.Setup())
        platform::Abort();
    // The job is closed before the message is shown, and Abort then stops the run before Compoe
    // would read a header row that is not there.
    if (!execucao.TemCabecalho()) {
        Impressora.Fechar();
        if (!avisada)
            platform::ui::MessageDlg(MensagemSemCabecalho(formulario), platform::ui::mtInformation,
                                     platform::ui::mbOK);
        platform::Abort();
    }
    execucao.Compoe();
    // Runs after the sheets are composed and before the job is closed; Nunca and NaAbertura skip
    // it.
    if (formulario.configuracao == Configuracao::UmaVez || formulario.configuracao == Configuracao::SempreEUmaVez)
        ConfiguraUmaVez(Impressora);
    // A numbered invoice got its mark with its number.
    if (Impressora.Fechar() && !formulario.numeracao)
        execucao.MarcaImpressa();
}

}  // namespace korva::formularios_entrada
