/*
 * Builds the receipt report of one settlement in one of two layouts. The constructor opens the
 * queries and then adds the bands, keeping pointers to the labels whose text must be computed.
 * Callbacks that run before printing fill those labels from the current row of linhas_, the same
 * query that feeds the report. Layout A groups titles by client and ends with the cheques; layout
 * B prints two copies of the receipt for each row. The queries must be open before the bands are
 * built, because building layout A already reads the cheques.
 */
#include "src/settlement/RelatorioReciboLiquidacao.h"

#include "platform/report/ReportElements.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/settlement/SQLReciboLiquidacao.h"

namespace korva::liquidacao::recibo {

using platform::Decimal;
using namespace platform::report;

namespace {

const QString kMascaraValor = QStringLiteral("#,0.00;-#,0.00");
// Layout B: two copies of a receipt on one page.
constexpr double kAlturaVia = 135;

Label& Fixo(Band& banda, const QString& texto, double esquerda, double topo, bool negrito = false)
{
    auto& rotulo = banda.Add<Label>(texto, esquerda, topo);
    rotulo.SetBold(negrito);
    return rotulo;
}

// Adds a label with no text, to be filled later through the reference returned. A width above 0
// fixes the box and wraps long text inside it; without one the automatic size is left as it is.
Label& Variavel(Band& banda, double esquerda, double topo, double largura = 0, double altura = 0)
{
    auto& rotulo = banda.Add<Label>(QString(), esquerda, topo, largura, altura);
    if (largura > 0) {
        rotulo.SetAutoSize(false);
        rotulo.SetWordWrap(true);
    }
    return rotulo;
}

DataText& Campo(Band& banda, const char* campo, double esquerda, double topo, double largura = 0)
{
    auto& texto = banda.Add<DataText>(QLatin1String(campo), esquerda, topo, largura, 0);
    if (largura > 0)
        texto.SetAutoSize(false);
    return texto;
}

// Right-aligned amount. A null field prints as blank, not as 0. The mask is captured by value
// because the formatter runs after this function has returned, when a caller's local mask may be
// gone.
DataText& Valor(Band& banda, const char* campo, double esquerda, double topo, double largura, const QString& mascara)
{
    auto& texto = Campo(banda, campo, esquerda, topo, largura);
    texto.SetAlignment(Alignment::Right);
    texto.SetFormatter([mascara](const QVariant& valor) {
        return valor.isNull() ? QString() : FormatFloat(mascara, Decimal::Parse(valor.toString()));
    });
    return texto;
}

// Both parameters are set before Open, and the statement must contain both, since the result of
// ParamByName is used directly. The date goes in as ISO text, such as 2024-03-05; an invalid date
// is bound as a null value.
void AbreComParametros(platform::db::Query& query, const QString& sql, qint64 id, const QDate& data)
{
    query.SQL().SetText(sql);
    query.ParamByName(QStringLiteral("ID_TRANSACAO_LIQUIDACAO"))->SetValue(id);
    query.ParamByName(QStringLiteral("DATA_LIQUIDACAO"))
        ->SetValue(data.isValid() ? QVariant(data.toString(Qt::ISODate)) : QVariant());
    query.Open();
}

}  // namespace

RelatorioReciboLiquidacao::RelatorioReciboLiquidacao(LayoutRecibo layout, qint64 idTransacao,
                                                     const QDate& dataLiquidacao, LePagador pagador)
    : layout_(layout),
      data_(dataLiquidacao),
      pagador_(std::move(pagador)),
      linhas_(&Data_Base()),
      cheques_(&Data_Base()),
      fonte_(linhas_)
{
    // The report receives the address of a member, and later callbacks that capture this, so the
    // object has to stay at its address for as long as the report is used.
    relatorio_.SetDataSource(&fonte_);
    relatorio_.SetFontSize(9);
    if (layout_ == LayoutRecibo::A) {
        AbreComParametros(linhas_, sql::SQLReciboLayoutA(), idTransacao, data_);
        AbreComParametros(cheques_, sql::SQLChequesRecibo(), idTransacao, data_);
        MontaLayoutA();
    } else {
        AbreComParametros(linhas_, sql::SQLReciboLayoutB(), idTransacao, data_);
        // Keeps the first OBSERVACAO that is not empty, in row order, and shows it on every page:
        // rows holding "", "x" and "y" give "x". With none filled, observacoes_ keeps its initial
        // value.
        for (linhas_.First(); !linhas_.Eof(); linhas_.Next()) {
            const QString observacao = linhas_.FieldByName("OBSERVACAO")->AsString();
            if (!observacao.isEmpty()) {
                observacoes_ = observacao;
                break;
            }
        }
        // The search may have stopped at any row or run past the last one, so the cursor goes back
        // to the first.
        linhas_.First();
        MontaLayoutB();
    }
}

RelatorioReciboLiquidacao::~RelatorioReciboLiquidacao() = default;

// Fills the four labels of layout A from the current row, so MontaLayoutA must have set their
// pointers before it runs. The client's total is read from VALOR_RECIBO_CLIENTE, not added up
// here.
void RelatorioReciboLiquidacao::PreencheCabecalhoA()
{
    // Only a result without rows stops here, leaving the labels blank; standing at the end of a
    // result that has rows does not.
    if (linhas_.Eof() && linhas_.IsEmpty())
        return;
    const Decimal total = linhas_.FieldByName("VALOR_RECIBO_CLIENTE")->AsDecimal();
    a_.valor->SetCaption(ValorEmReais(total));
    a_.extenso->SetCaption(ValorPorExtenso(total));
    // This label sits in the group footer but is filled along with the header, so place and date
    // come from the row current at that moment.
    a_.localData->SetCaption(LocalEData(linhas_.FieldByName("CIDADE")->AsString(), data_));
    // The payer is asked for at each fill, so a change between two fills shows. An empty callback
    // is replaced by a default Pagador, as calling it would throw.
    a_.pagador->SetCaption(QStringLiteral("Recebemos de ") +
                           NomePagador(pagador_ ? pagador_() : Pagador{}, linhas_.FieldByName("SACADO")->AsString()));
}

// One client per page: the header names the payer and the client's total,
// the lines its titles, the footer signs; the cheques close the report.
void RelatorioReciboLiquidacao::MontaLayoutA()
{
    // The same fill runs at the start of the report and again before each client header, which
    // replaces the previous client's payer and total.
    relatorio_.SetBeforePrint([this](bool&) { PreencheCabecalhoA(); });
    auto& grupo = relatorio_.AddGroup(QStringLiteral("CLIENTE"));
    grupo.SetNewPage(true);
    auto& cabecalho = grupo.Header();
    cabecalho.SetBeforePrint([this](bool&) { PreencheCabecalhoA(); });
    Fixo(cabecalho, QStringLiteral("Recibo"), 85, 0, true).SetFontSize(16);
    Campo(cabecalho, "RAZAO_SOCIAL", 0, 10, 190).SetBold(true);
    Fixo(cabecalho, QStringLiteral("CNPJ"), 0, 16);
    Campo(cabecalho, "CGC", 12, 16);
    Fixo(cabecalho, QStringLiteral("Insc. Est."), 70, 16);
    Campo(cabecalho, "INSCRICAO_ESTADUAL", 88, 16);
    Fixo(cabecalho, QStringLiteral("Endereço"), 0, 21);
    Campo(cabecalho, "ENDERECO", 18, 21, 100);
    Fixo(cabecalho, QStringLiteral("Cidade"), 120, 21);
    Campo(cabecalho, "CIDADE", 133, 21);
    Campo(cabecalho, "UF", 180, 21);
    Fixo(cabecalho, QStringLiteral("Nº"), 150, 0);
    Campo(cabecalho, "SEQUENCIAL_TITULO_RECEBER", 157, 0);
    // Kept as a pointer because the text changes with the client; the amount, its wording and the
    // footer's place and date are kept the same way.
    a_.pagador = &Variavel(cabecalho, 0, 30, 190, 5);
    Fixo(cabecalho, QStringLiteral("a importância de"), 0, 36);
    a_.valor = &Variavel(cabecalho, 30, 36);
    a_.valor->SetBold(true);
    a_.extenso = &Variavel(cabecalho, 0, 41, 190, 9);
    Fixo(cabecalho, QStringLiteral("Referente ao pagamento de:"), 0, 52);
    Fixo(cabecalho, QStringLiteral("No. Documento"), 0, 58, true);
    Fixo(cabecalho, QStringLiteral("N.F./Ped."), 40, 58, true);
    Fixo(cabecalho, QStringLiteral("Valor Aberto"), 85, 58, true);
    Fixo(cabecalho, QStringLiteral("Valor Pago"), 115, 58, true);
    Fixo(cabecalho, QStringLiteral("Acrescimo"), 145, 58, true);
    Fixo(cabecalho, QStringLiteral("Desconto"), 172, 58, true);
    cabecalho.SetHeightMm(64);

    auto& detalhe = relatorio_.Detail();
    Campo(detalhe, "NUMERO_TITULO", 0, 0, 38);
    Campo(detalhe, "NF_PED", 40, 0, 43);
    // The four amount boxes end at 108, 138, 165 and 190 mm, the last one level with the right
    // edge of the wide header fields. Moving a box means moving its heading in the group header
    // too.
    Valor(detalhe, "VALOR_ABERTO", 80, 0, 28, kMascaraValor);
    Valor(detalhe, "VALOR_LIQUIDO", 110, 0, 28, kMascaraValor);
    Valor(detalhe, "ACRESCIMO", 140, 0, 25, kMascaraValor);
    Valor(detalhe, "DESCONTO", 165, 0, 25, kMascaraValor);
    detalhe.SetHeightMm(5);

    auto& rodape = grupo.Footer();
    rodape.Add<ShapeElement>(ShapeKind::HorizontalLine, 60, 20, 80, 0);
    Campo(rodape, "RAZAO_SOCIAL", 60, 22, 130);
    Fixo(rodape, QStringLiteral("CNPJ:"), 60, 27);
    Campo(rodape, "CGC", 72, 27);
    a_.localData = &Variavel(rodape, 60, 33, 130, 5);
    rodape.SetHeightMm(40);

    auto& resumo = relatorio_.Summary();
    QStringList cheques;
    // The cheques are read while the layout is built, not while it prints, so the summary holds
    // fixed texts.
    for (cheques_.First(); !cheques_.Eof(); cheques_.Next())
        cheques << cheques_.FieldByName("CHEQUE")->AsString();
    // Without cheques the summary gets neither the list nor the notice about their clearing. This
    // has to stay the last part of the method, since the return would skip whatever came after it.
    if (cheques.isEmpty())
        return;
    Fixo(resumo, QStringLiteral("Conforme Cheque(s) nº(s):"), 0, 2, true);
    double topo = 8;
    for (const QString& cheque : cheques) {
        Fixo(resumo, cheque, 0, topo);
        // Three cheques stand at 8, 13 and 18 mm; topo ends at 23 and the notice goes to 25.
        topo += 5;
    }
    Fixo(resumo, QStringLiteral("ESTE RECIBO TERÁ QUITAÇÃO PLENA SOMENTE APÓS QUITAÇÃO POSITIVA DO(S) CHEQUE(S) ACIMA."),
         0, topo + 2, true);
}

// Runs before each detail band, so both copies carry the same texts, taken from the current row.
// The amount in words comes from VALOR_LIQUIDO, the field that the figures on the receipt also
// print.
void RelatorioReciboLiquidacao::PreencheDetalheB()
{
    const Decimal liquido = linhas_.FieldByName("VALOR_LIQUIDO")->AsDecimal();
    const QString pagador =
        PagadorLayoutB(NomePagador(pagador_ ? pagador_() : Pagador{}, linhas_.FieldByName("SACADO")->AsString()));
    for (ViaB& via : vias_) {
        via.extenso->SetCaption(ValorPorExtenso(liquido));
        via.empresa->SetCaption(QStringLiteral("Eu, ") + linhas_.FieldByName("RAZAO_SOCIAL")->AsString());
        via.pagador->SetCaption(pagador);
    }
}

// Each row a page holding the receipt twice, "1ª Via" above "2ª Via".
void RelatorioReciboLiquidacao::MontaLayoutB()
{
    // Registered before the labels exist, which works because the body runs only at print time,
    // when the loop below has set the pointers in vias_.
    relatorio_.SetBeforePrint([this](bool&) {
        for (ViaB& via : vias_) {
            // The flag is kept per copy and set only after the image is in place: a loaded logo is
            // not fetched again on the next run, while a failed one is tried again.
            if (!via.logotipoCarregado) {
                try {
                    via.logotipo->SetImage(CarregaLogotipoEmpresa());
                    via.logotipoCarregado = true;
                } catch (...) {
                    // The receipt prints without the logo.
                }
            }
            via.observacao->SetCaption(observacoes_);
        }
    });
    auto& banda = relatorio_.Detail();
    banda.SetHeightMm(2 * kAlturaVia);
    banda.SetBeforePrint([this](bool&) { PreencheDetalheB(); });
    const QString mascara = QStringLiteral(",0.00");
    for (int copia = 0; copia < 2; ++copia) {
        ViaB& via = vias_[copia];
        // The first copy starts at 0 mm and the second at 135. Each position below adds y, so an
        // element placed without it would print in the first copy's area both times.
        const double y = copia * kAlturaVia;
        via.logotipo = &banda.Add<ImageElement>(0, y, 30, 15);
        via.logotipo->SetStretch(false);
        Fixo(banda, QStringLiteral("  Recibo"), 80, y + 2, true).SetFontSize(14);
        Fixo(banda, QStringLiteral("Valor Recebido"), 140, y + 2, true);
        Fixo(banda, QStringLiteral("R$"), 140, y + 7, true);
        Valor(banda, "VALOR_LIQUIDO", 146, y + 7, 40, mascara).SetBold(true);
        Fixo(banda, QStringLiteral("Empresa"), 35, y + 14);
        Campo(banda, "RAZAO_SOCIAL", 52, y + 14, 138);
        Fixo(banda, QStringLiteral("Filial"), 35, y + 19);
        Campo(banda, "ENDERECO", 52, y + 19, 90);
        Campo(banda, "ENDERECO_FILIAL", 145, y + 19, 45);
        Fixo(banda, QStringLiteral("Fone/Fax"), 35, y + 24);
        Campo(banda, "FAX", 52, y + 24, 35);
        Fixo(banda, QStringLiteral("Inscr. Est."), 90, y + 24);
        Campo(banda, "INSCRICAO_ESTADUAL", 108, y + 24, 35);
        Fixo(banda, QStringLiteral("CNPJ"), 145, y + 24);
        Campo(banda, "CGC", 155, y + 24, 35);
        via.empresa = &Variavel(banda, 0, y + 32, 95, 5);
        Fixo(banda, QStringLiteral(", DECLARO para os devidos fins de direito,  ter recebido da firma"), 0, y + 37);
        via.pagador = &Variavel(banda, 0, y + 42, 150, 5);
        Valor(banda, "VALOR_LIQUIDO", 150, y + 42, 40, mascara);
        via.extenso = &Variavel(banda, 0, y + 47, 190, 9);
        Fixo(banda, QStringLiteral("referente ao pagamento do(s):"), 0, y + 57);
        Fixo(banda, QStringLiteral("Título(s):"), 0, y + 62);
        Campo(banda, "NUMERO_TITULO", 25, y + 62, 165);
        Fixo(banda, QStringLiteral("Emissão(ões):"), 0, y + 67);
        Campo(banda, "DATA_EMISSAO", 25, y + 67, 165);
        via.observacao = &Variavel(banda, 0, y + 72, 190, 14);
        Fixo(banda,
             QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada "
                            "mais tendo a receber. "),
             0, y + 88);
        auto& localData = Campo(banda, "CIDADE", 0, y + 95, 190);
        // Joins the row's city and ATUAL_EMISSAO with a comma. The date text comes from the query
        // here, whereas layout A formats data_.
        localData.SetFormatter([this](const QVariant& cidade) {
            return cidade.toString() + QStringLiteral(",") + linhas_.FieldByName("ATUAL_EMISSAO")->AsString();
        });
        banda.Add<ShapeElement>(ShapeKind::HorizontalLine, 100, y + 110, 90, 0);
        Fixo(banda, QStringLiteral("Assinatura"), 135, y + 111);
        Fixo(banda, QStringLiteral("CPF/CNPJ:"), 100, y + 116);
        Campo(banda, "CGC", 118, y + 116, 60);
        Fixo(banda, copia == 0 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via"), 170, y + 122, true);
    }
}

}  // namespace korva::liquidacao::recibo
