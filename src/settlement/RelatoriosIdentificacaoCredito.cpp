/*
 * Builds two printed layouts over the same credits dataset: one line per credit, or that line
 * followed by the titles, cheques and returns behind it. The constructor lays out the fixed parts
 * once, and preparing a report then fills them. At the start of a layout a hook fills the header
 * and sums the totals; in the detailed report another hook rebuilds the detail band for each
 * credit from three queries. All of this moves or reads the cursor of a list owned by the caller,
 * so layouts should go through Prepara, which puts the cursor and its row handler back.
 */
#include "src/settlement/RelatoriosIdentificacaoCredito.h"

#include "platform/core/Decimal.h"
#include "platform/report/ReportElements.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/settlement/SQLIdentificacaoCredito.h"

namespace korva::liquidacao::credito {

using platform::Decimal;
using namespace platform::report;

namespace {

// The part after the semicolon formats negatives: here they appear in parentheses, in the sub-list
// mask below with a minus sign.
const QString kMascaraCredito = QStringLiteral("#,0.00;(#,0.00)");
const QString kMascaraLinha = QStringLiteral("#,0.00;-#,0.00");
constexpr double kLargura = 190;
// Height of one text line in millimetres; header, detail and sub-list positions advance in steps
// of it.
constexpr double kLinha = 4.5;

// The amount goes through its text into a Decimal, not through a double, so it picks up no binary
// rounding here. Null prints blank.
QString Dinheiro(const QString& mascara, const QVariant& v)
{
    return v.isNull() ? QString() : FormatFloat(mascara, Decimal::Parse(v.toString()));
}

// Drops the time of day; null prints blank.
QString Data(const QVariant& v)
{
    return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

// The nine columns of a credit line: head, field, left, width, money.
struct Coluna {
    const char* titulo;
    const char* campo;
    double esquerda, largura;
    // Money is tested first when the fields are built, so a column marked as both would be
    // formatted as money.
    bool dinheiro, data;
};
// Headings and fields are both placed from this table, so a column changes in one place. Valor and
// Pendente are the exception: their positions are repeated for the totals. The last column ends at
// 173 + 17 = 190, the full line width.
const Coluna kColunas[] = {
    {"Origem", "DESCRICAO_ORIGEM", 0, 18, false, false},
    {"Conta", "NUMERO_CONTA", 18, 16, false, false},
    {"Data", "DATA", 34, 17, false, true},
    {"Histórico", "DESCRICAO_HISTORICO", 51, 35, false, false},
    {"Documento", "DOCUMENTO", 86, 20, false, false},
    {"Data Identificação", "DATA_IDENTIFICACAO", 106, 26, false, true},
    {"Valor", "VALOR", 132, 18, true, false},
    {"Pendente", "VL_PENDENTE", 150, 20, true, false},
    {"Situação", "SITUACAO", 173, 17, false, false},
};

// Without a width the label sizes itself to its text; with one it becomes a fixed box one line
// high. Right alignment is therefore requested together with a width. The reference returned lets
// callers set bold or keep the address to fill in later.
Label& Rotulo(Band& banda, const QString& texto, double esquerda, double topo, double largura = 0, bool direita = false)
{
    auto& r = banda.Add<Label>(texto, esquerda, topo, largura, largura > 0 ? kLinha : 0);
    if (largura > 0)
        r.SetAutoSize(false);
    if (direita)
        r.SetAlignment(Alignment::Right);
    return r;
}

// Closing first makes the query run again with the new value instead of keeping the previous
// credit's rows.
void AbreCom(platform::db::Query& q, const char* parametro, const QVariant& valor)
{
    q.Close();
    q.ParamByName(QLatin1String(parametro))->SetValue(valor);
    q.Open();
}

}  // namespace

// The credits dataset is held by reference and must outlive this object. The hooks set up here
// capture this object, which is why it must stay where it was built.
RelatoriosIdentificacaoCredito::RelatoriosIdentificacaoCredito(platform::db::DataSet& creditos, LeCabecalho cabecalho)
    : creditos_(creditos),
      leCabecalho_(std::move(cabecalho)),
      titulos_(&Data_Base()),
      cheques_(&Data_Base()),
      devolucoes_(&Data_Base()),
      fonteAnalitico_(creditos),
      fonteSintetico_(creditos)
{
    titulos_.SQL().SetText(sql::SQLRelatorioTitulos());
    cheques_.SQL().SetText(sql::SQLRelatorioCheques());
    devolucoes_.SQL().SetText(sql::SQLRelatorioDevolucoes());
    analitico_.SetDataSource(&fonteAnalitico_);
    sintetico_.SetDataSource(&fonteSintetico_);
    Monta(analitico_, QStringLiteral("Identificação de Créditos - Analítico"), cabAnalitico_);
    Monta(sintetico_, QStringLiteral("Identificação de Créditos - Sintético"), cabSintetico_);
    // One movement's credit kept together.
    analitico_.AddGroup(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"));
    // Only the detailed report gets this hook; the other keeps the single-line band built by
    // Monta.
    analitico_.Detail().SetBeforePrint([this](bool&) { MontaDetalheAnalitico(); });
}

RelatoriosIdentificacaoCredito::~RelatoriosIdentificacaoCredito() = default;

// Restoring happens in a local object's destructor, so it also takes place when the layout throws.
void RelatoriosIdentificacaoCredito::Prepara(Report& relatorio)
{
    // The layout walks the list's own rows: the list is put back on the row
    // it stood on, and its row handler runs once, there.
    struct Segura {
        platform::db::DataSet& d;
        platform::db::DataSet::Event guardado;
        platform::db::Bookmark linha;
        // The order matters: the cursor goes back while the handler is still detached, then the
        // handler is reattached and called once. Reattaching first could run it twice. Both steps
        // swallow exceptions because one leaving a destructor would end the program.
        ~Segura()
        {
            try {
                if (d.Active() && d.BookmarkValid(linha))
                    d.GotoBookmark(linha);
            } catch (...) {
                // A row that cannot be gone back to leaves the list where the walk ended.
            }
            d.AfterScroll = std::move(guardado);
            try {
                if (d.AfterScroll && d.Active())
                    d.AfterScroll(d);
            } catch (...) {
                // The list's buttons follow the row at its next scroll.
            }
        }
    } segura{creditos_, std::move(creditos_.AfterScroll),
             creditos_.Active() && !creditos_.IsEmpty() ? creditos_.GetBookmark() : platform::db::Bookmark{}};
    // A moved-from handler is not guaranteed to be empty, so it is cleared explicitly before the
    // walk.
    creditos_.AfterScroll = nullptr;
    relatorio.Prepare();
}

// Runs once per report. The addresses of labels that change are kept in the header structure, or
// captured by the hook, and receive their text when a layout starts.
void RelatoriosIdentificacaoCredito::Monta(Report& relatorio, const QString& titulo, Cabecalho& cab)
{
    relatorio.SetFontSize(7);
    auto& topo = relatorio.PageHeader();
    cab.logotipo = &topo.Add<ImageElement>(0, 0, 30, 14);
    Rotulo(topo, titulo, 40, 0).SetBold(true);
    const char* const nomes[] = {"Empresa", "Conta", "Banco", "Agência", "Periodo"};
    // Parallel to the captions above: the order of both arrays must match, or a value lands beside
    // the wrong caption.
    Label** campos[] = {&cab.empresa, &cab.conta, &cab.banco, &cab.agencia, &cab.periodo};
    for (int i = 0; i < 5; ++i) {
        Rotulo(topo, QString::fromUtf8(nomes[i]), 40, 5 + i * kLinha).SetBold(true);
        *campos[i] = &Rotulo(topo, QString(), 58, 5 + i * kLinha, 130);
    }
    // Five header lines from 5 mm, plus a 1 mm gap: 5 + 22.5 + 1 = 28.5. The rule then falls at 33
    // and the header is 34 high.
    const double cabecalhoColunas = 5 + 5 * kLinha + 1;
    for (const Coluna& c : kColunas)
        Rotulo(topo, QString::fromUtf8(c.titulo), c.esquerda, cabecalhoColunas, c.largura, c.dinheiro).SetBold(true);
    topo.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, cabecalhoColunas + kLinha, kLargura, 0);
    topo.SetHeightMm(cabecalhoColunas + kLinha + 1);

    auto& detalhe = relatorio.Detail();
    for (const Coluna& c : kColunas) {
        auto& t = detalhe.Add<DataText>(QLatin1String(c.campo), c.esquerda, 0, c.largura, kLinha);
        t.SetAutoSize(false);
        if (c.dinheiro) {
            t.SetAlignment(Alignment::Right);
            t.SetFormatter([](const QVariant& v) { return Dinheiro(kMascaraCredito, v); });
        } else if (c.data) {
            t.SetFormatter(Data);
        }
    }
    detalhe.SetHeightMm(kLinha);

    // The summary prints after the last row: the totals are summed as the layout starts.
    auto& resumo = relatorio.Summary();
    resumo.Add<ShapeElement>(ShapeKind::HorizontalLine, 120, 0, 70, 0);
    Rotulo(resumo, QStringLiteral("Total"), 116, 1).SetBold(true);
    // Left and width repeat those of Valor and Pendente in the column table, so that each total
    // stands under its column.
    auto* totalValor = &Rotulo(resumo, QString(), 132, 1, 18, true);
    auto* totalPendente = &Rotulo(resumo, QString(), 150, 1, 20, true);
    resumo.SetHeightMm(kLinha + 2);

    auto& rodape = relatorio.PageFooter();
    rodape.SetHeightMm(6);
    rodape.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 0, kLargura, 0);
    Rotulo(rodape, QStringLiteral("Tarquel - Financeiro"), 0, 1);
    auto& emissao = rodape.Add<SystemData>(SystemData::Kind::Date, 60, 1);
    emissao.SetPattern(QStringLiteral("Emissão: %1"));
    emissao.SetDateTimeFormat(QStringLiteral("dd/MM/yyyy"));
    auto& pagina = rodape.Add<SystemData>(SystemData::Kind::PageNumber, 100, 1);
    pagina.SetPattern(QStringLiteral("Pag.: %1"));
    cab.usuario = &Rotulo(rodape, QString(), 130, 1, 60, true);

    // The header structure is captured by reference and must therefore be a member, not a local.
    // The sums are locals, so preparing the report again starts from zero instead of adding to the
    // earlier totals.
    relatorio.SetBeforePrint([this, &cab, totalValor, totalPendente](bool&) {
        PreencheCabecalho(cab);
        Decimal valor, pendente;
        // This extra pass over the list leaves the cursor past the last row.
        for (creditos_.First(); !creditos_.Eof(); creditos_.Next()) {
            valor = valor + creditos_.FieldByName("VALOR")->AsDecimal();
            pendente = pendente + creditos_.FieldByName("VL_PENDENTE")->AsDecimal();
        }
        totalValor->SetCaption(FormatFloat(kMascaraCredito, valor));
        totalPendente->SetCaption(FormatFloat(kMascaraCredito, pendente));
    });
}

void RelatoriosIdentificacaoCredito::PreencheCabecalho(Cabecalho& cab)
{
    if (!cab.logotipoCarregado) {
        // Set before the attempt, so a logo that fails to load is not tried again at each layout.
        cab.logotipoCarregado = true;
        try {
            cab.logotipo->SetImage(CarregaLogotipoEmpresa());
        } catch (...) {
            // The report prints without the logo.
        }
    }
    // Read again for every layout, so the header shows the caller's current values; without a
    // callback its five fields are blank.
    const CabecalhoRelatorio c = leCabecalho_ ? leCabecalho_() : CabecalhoRelatorio{};
    cab.empresa->SetCaption(c.empresa);
    cab.conta->SetCaption(c.conta);
    cab.banco->SetCaption(c.banco);
    cab.agencia->SetCaption(c.agencia);
    cab.periodo->SetCaption(c.periodo);
    cab.usuario->SetCaption(QStringLiteral("Usuário: ") + RetornaUsuario());
}

// Runs before each credit's band prints and relies on the dataset standing on that credit.
void RelatoriosIdentificacaoCredito::MontaDetalheAnalitico()
{
    Band& detalhe = analitico_.Detail();
    // The band is reused from credit to credit, so the previous credit's labels must go first.
    // Only labels recorded in the list are removed; the nine column fields stay.
    for (const Element* e : dinamicos_)
        detalhe.Remove(*e);
    dinamicos_.clear();
    AbreCom(titulos_, "movimento", creditos_.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsVariant());
    AbreCom(cheques_, "movimento", creditos_.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsVariant());
    // Returns are looked up by the credit's own key, whereas titles and cheques go by the bank
    // movement.
    AbreCom(devolucoes_, "credito", creditos_.FieldByName("SEQUENCIAL_CREDITO_INDEFINIDO")->AsVariant());

    // Top of the next line to be written, starting 1 mm below the credit line; the helpers below
    // read and advance this same variable.
    double y = kLinha + 1;
    const auto texto = [&](const QString& t, double esquerda, double largura = 0, bool direita = false,
                           bool negrito = false) {
        Label& r = Rotulo(detalhe, t, esquerda, y, largura, direita);
        r.SetBold(negrito);
        // A label left out of this list would remain in the band and print again under later
        // credits.
        dinamicos_.push_back(&r);
    };
    // Titles and cheques share their columns.
    const auto identificados = [&](platform::db::Query& q, const QString& titulo, const QString& documento) {
        // Leaves before the position moves, so an empty section takes no space.
        if (q.IsEmpty())
            return;
        texto(titulo, 4, 0, false, true);
        y += kLinha;
        // The null entry is the heading that differs between titles and cheques, filled from the
        // parameter. The first five columns are text and the last four money, hence the offset of
        // 5 and the right alignment from index 5.
        const char* const cabecas[] = {"Chave", nullptr, "Esp.", "Cliente", "Usuário Criação",
                                       "Valor Bruto", "Acrésc.", "Desc.", "Valor Líquido"};
        const double esquerdas[] = {4, 20, 40, 50, 86, 118, 135, 150, 165};
        const double larguras[] = {16, 20, 10, 36, 32, 17, 15, 15, 25};
        for (int i = 0; i < 9; ++i)
            texto(cabecas[i] ? QString::fromUtf8(cabecas[i]) : documento, esquerdas[i], larguras[i], i >= 5, true);
        y += kLinha;
        Decimal somas[4];
        const char* const valores[] = {"VALOR_BRUTO", "ACRESCIMO", "DESCONTO", "VALOR_LIQUIDO"};
        for (q.First(); !q.Eof(); q.Next()) {
            const char* const textos[] = {"CHAVE", "DOCUMENTO", "CODIGO_ESPECIE", "RAZAO_SOCIAL_CLIENTE", "CRIACAO"};
            for (int i = 0; i < 5; ++i)
                texto(q.FieldByName(textos[i])->AsString(), esquerdas[i], larguras[i]);
            for (int i = 0; i < 4; ++i) {
                const Decimal v = q.FieldByName(valores[i])->AsDecimal();
                somas[i] = somas[i] + v;
                texto(FormatFloat(kMascaraLinha, v), esquerdas[5 + i], larguras[5 + i], true);
            }
            y += kLinha;
        }
        texto(QStringLiteral("Total:"), 105, 0, false, true);
        for (int i = 0; i < 4; ++i)
            texto(FormatFloat(kMascaraLinha, somas[i]), esquerdas[5 + i], larguras[5 + i], true, true);
        // A section with two rows takes 4.5 for its title, 4.5 for headings, 9 for rows and 5.5
        // for the total, so a position of 5.5 becomes 29.
        y += kLinha + 1;
    };
    identificados(titulos_, QStringLiteral("Títulos"), QStringLiteral("Título"));
    identificados(cheques_, QStringLiteral("Cheques"), QStringLiteral("Cheque"));

    // Not guarded by an empty check: with no returns, the title, headings and a zero total still
    // print.
    texto(QStringLiteral("Devoluções Créditos"), 4, 0, false, true);
    y += kLinha;
    const char* const cabecas[] = {"Data", "Conta", "Espécie", "Documento", "Histórico", "Valor"};
    const double esquerdas[] = {4, 24, 44, 62, 90, 163};
    const double larguras[] = {20, 20, 18, 28, 70, 27};
    for (int i = 0; i < 6; ++i)
        texto(QString::fromUtf8(cabecas[i]), esquerdas[i], larguras[i], i == 5, true);
    y += kLinha;
    Decimal total;
    for (devolucoes_.First(); !devolucoes_.Eof(); devolucoes_.Next()) {
        texto(Data(devolucoes_.FieldByName("DATA")->AsVariant()), esquerdas[0], larguras[0]);
        const char* const textos[] = {"NUMERO_CONTA", "CODIGO_ESPECIE_MOVIMENTO", "DOCUMENTO", "DESCRICAO_HISTORICO"};
        for (int i = 0; i < 4; ++i)
            texto(devolucoes_.FieldByName(textos[i])->AsString(), esquerdas[1 + i], larguras[1 + i]);
        const Decimal v = devolucoes_.FieldByName("VALOR")->AsDecimal();
        total = total + v;
        texto(FormatFloat(kMascaraLinha, v), esquerdas[5], larguras[5], true);
        y += kLinha;
    }
    texto(QStringLiteral("Total:"), 140, 0, false, true);
    texto(FormatFloat(kMascaraLinha, total), esquerdas[5], larguras[5], true, true);
    y += kLinha + 1;
    // Set for each credit, since the height left by the previous one would cut off a longer list
    // or leave a gap below a shorter one. A credit with no sub-rows gets 5.5 + 4.5 + 4.5 + 5.5 =
    // 20.
    detalhe.SetHeightMm(y);
}

}  // namespace korva::liquidacao::credito
