/*
 * Builds two printed reports on an incoming invoice: the invoice with its materials, and a receipt
 * of the materials with its purchase orders and the users behind them. Each constructor lays out
 * the bands and sets the SQL but opens no query. The first report opens its query and fills its
 * boxes when printing begins, from the invoice row it was given. The second needs Prepara to be
 * called first, which opens its four queries, and fills the order and user texts as its header
 * band prints. Label pointers kept as members link the layout to those later steps.
 */
#include "src/printing/formularios_entrada/RelatoriosNotaEntrada.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/printing/formularios_entrada/FormatosFormulario.h"

using namespace platform::report;

namespace {

const QString kMascaraValor = QStringLiteral("###,##0.00");

QString Mascara(const QString& mascara, const QVariant& valor)
{
    // A null value prints as blank, whereas text that cannot be read as a number goes through the
    // mask as zero.
    if (!valor.isValid() || valor.isNull())
        return {};
    return korva::FormatFloat(mascara, platform::Decimal::TryParse(valor.toString()).value_or(platform::Decimal()));
}

DataText& Numero(Band& banda, const char* campo, const QString& mascara, double esquerda, double largura)
{
    auto& texto = banda.Add<DataText>(QString::fromLatin1(campo), esquerda, 0, largura, 4);
    texto.SetAlignment(Alignment::Right);
    // The mask is captured by copy because the formatter is used at print time, after this
    // function has returned.
    texto.SetFormatter([mascara](const QVariant& v) { return Mascara(mascara, v); });
    return texto;
}

// The field's own text, right-aligned.
DataText& Direita(Band& banda, const char* campo, double esquerda, double topo, double largura)
{
    auto& texto = banda.Add<DataText>(QString::fromLatin1(campo), esquerda, topo, largura, 4);
    texto.SetAlignment(Alignment::Right);
    return texto;
}

// A caption over a bold value.
Label& Caixa(Band& banda, const char* titulo, double esquerda, double largura, Alignment alinhamento)
{
    // The frame is 12 mm high, with the small caption in its upper part and the value starting at
    // 5.5; the value label is returned empty so that it can be filled later.
    banda.Add<ShapeElement>(ShapeKind::Rectangle, esquerda, 0, largura, 12);
    auto& rotulo = banda.Add<Label>(QString::fromUtf8(titulo), esquerda + 1, 0.5, largura - 2, 4);
    rotulo.SetFontSize(7);
    auto& valor = banda.Add<Label>(QString(), esquerda + 1, 5.5, largura - 2, 5);
    valor.SetBold(true);
    valor.SetAlignment(alinhamento);
    return valor;
}

}  // namespace

// --- single invoice --------------------------------------------------------------

TF_Relatorio_Nota_Entrada_Unica::TF_Relatorio_Nota_Entrada_Unica(const platform::db::DataSet& Nota)
    : Q_Item_Entrada(&korva::BancoCompartilhado()), nota_(Nota)
{
    ReportTitle = QStringLiteral("Nota de Entrada");
    // Keeps the invoice's boxes on paper even when no material passes the query's filters.
    SetPrintIfEmpty(true);
    SetFontSize(8);
    const double largura = Page().BandWidthMm();
    // QRLabel1 is blanked since the title goes into TituloRelatorio instead.
    QRLabel1->SetCaption(QString());
    TituloRelatorio = &QRBand2.Add<Label>(QStringLiteral("Nota de Entrada"), 50, 6, largura - 50, 8);
    TituloRelatorio->SetAlignment(Alignment::Right);
    TituloRelatorio->SetAlignToBand(true);
    TituloRelatorio->SetFontSize(14);

    // Items without a positive warehouse or material code, or whose material or warehouse has no
    // row, are not listed, while the totals in the boxes come from the invoice itself, so the
    // lines need not add up to them. The average cost is worked out by the database for the
    // invoice's company.
    Q_Item_Entrada.SQL().SetText(QStringLiteral(R"SQL(SELECT /*PRG #1922*/ I.CODIGO_MATERIAL, MATERIAL.NOME NOME_MATERIAL, I.CODIGO_ALMOXARIFADO,
       I.QUANTIDADE_UND, I.UNIDADE_ENTRADA, I.VALOR_TOTAL,
       KORVA_MAT.CUSTO_MEDIO(MATERIAL.CODIGO_MATERIAL, KORVA.AGORA(), N.CODIGO_EMPRESA) CUSTO_MEDIO
  FROM KORVA_MAT.NOTA_ENTRADA N
  JOIN KORVA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
  JOIN KORVA_MAT.MATERIAL ON MATERIAL.CODIGO_MATERIAL = I.CODIGO_MATERIAL
  JOIN KORVA_MAT.ALMOXARIFADO ON ALMOXARIFADO.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO
 WHERE I.CODIGO_ALMOXARIFADO > 0
   AND I.CODIGO_MATERIAL > 0
   AND I.SEQUENCIAL_NOTA_ENTRADA > 0
   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)SQL"));

    // Corpo: printed once, above the materials.
    Band& corpo = Title();
    corpo.SetHeightMm(26);
    NotaEntradaID = &Caixa(corpo, "Número", 0, 24, Alignment::Left);
    EmpresaOrigemID = &Caixa(corpo, "Empresa Origem", 25, 24, Alignment::Right);
    EmpresaDestinoID = &Caixa(corpo, "Empresa Destino", 50, 24, Alignment::Right);
    DataEntrada = &Caixa(corpo, "Entrada", 75, 30, Alignment::Left);
    DataEmissao = &Caixa(corpo, "Emissão", 106, 30, Alignment::Left);
    TotalItens = &Caixa(corpo, "Total dos Itens", 137, 26, Alignment::Right);
    // The last box takes what the others leave: on a band of 190 mm it is 26 mm wide.
    TotalGeral = &Caixa(corpo, "Total da Nota", 164, largura - 164, Alignment::Right);
    auto& materiais = corpo.Add<Label>(QStringLiteral("M A T E R I A I S"), 0, 15, largura, 5);
    materiais.SetBold(true);
    materiais.SetAlignment(Alignment::Centre);
    // Left edges and widths repeat those of the detail fields further down; changing one side
    // alone would put the captions out of line with their values.
    const struct {
        const char* texto;
        double esquerda, largura;
        Alignment alinhamento;
    } colunas[] = {{"Item", 0, 12, Alignment::Right},          {"Material", 14, 80, Alignment::Left},
                   {"Almox.", 95, 12, Alignment::Right},       {"Qtde.", 108, 22, Alignment::Right},
                   {"Unid.", 132, 10, Alignment::Left},        {"Total", 143, 24, Alignment::Right},
                   {"C.Médio (R$)", 168, largura - 168, Alignment::Right}};
    for (const auto& c : colunas) {
        auto& titulo = corpo.Add<Label>(QString::fromUtf8(c.texto), c.esquerda, 21, c.largura, 4);
        titulo.SetAlignment(c.alinhamento);
        titulo.SetBold(true);
    }

    Band& linha = Detail();
    linha.SetHeightMm(4.5);
    Numero(linha, "CODIGO_MATERIAL", QStringLiteral("00000"), 0, 12);
    linha.Add<DataText>(QStringLiteral("NOME_MATERIAL"), 14, 0, 80, 4);
    Numero(linha, "CODIGO_ALMOXARIFADO", QStringLiteral("000"), 95, 12);
    Numero(linha, "QUANTIDADE_UND", kMascaraValor, 108, 22);
    auto& unidade = linha.Add<DataText>(QStringLiteral("UNIDADE_ENTRADA"), 132, 0, 10, 4);
    // Five characters at most, as the column has just 10 mm before the total begins.
    unidade.SetFormatter([](const QVariant& v) { return v.toString().left(5); });
    Numero(linha, "VALOR_TOTAL", kMascaraValor, 143, 24);
    Numero(linha, "CUSTO_MEDIO", kMascaraValor, 168, largura - 168);

    SetDataSet(&Q_Item_Entrada);
}

void TF_Relatorio_Nota_Entrada_Unica::QuickRepBeforePrint(bool& /*PrintReport*/)
{
    // Closed first so that a second printing reads the items again with the current key instead of
    // keeping the earlier rows.
    Q_Item_Entrada.Close();
    Q_Item_Entrada.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        ->SetAsInteger(nota_.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsLargeInt());
    Q_Item_Entrada.Open();

    using korva::formularios_entrada::TextoDoCampo;
    NotaEntradaID->SetCaption(nota_.FieldByName("NOTA_ENTRADA")->AsString());
    EmpresaOrigemID->SetCaption(nota_.FieldByName("CODIGO_EMPRESA")->AsString());
    DataEntrada->SetCaption(TextoDoCampo(*nota_.FieldByName("DATA_ENTRADA")));
    DataEmissao->SetCaption(TextoDoCampo(*nota_.FieldByName("DATA_EMISSAO")));
    TotalItens->SetCaption(korva::FormatFloat(kMascaraValor, nota_.FieldByName("TOTAL_PRODUTOS")->AsDecimal()));
    TotalGeral->SetCaption(korva::FormatFloat(kMascaraValor, nota_.FieldByName("VALOR_TOTAL")->AsDecimal()));
    // This text does not come from the invoice row: FEmpresaDestinoID has to be set before
    // printing starts.
    EmpresaDestinoID->SetCaption(FEmpresaDestinoID);
}

// --- materials receipt ------------------------------------------------------------

TF_Relatorio_Recibo_Nota::TF_Relatorio_Recibo_Nota()
    : Q_Recibo(&korva::BancoCompartilhado()), Q_Ordem_Compra(&korva::BancoCompartilhado()), Q_Autorizante(&korva::BancoCompartilhado()),
      Q_Executor(&korva::BancoCompartilhado())
{
    // Comes before the width is read, since the positions below are worked out from the landscape
    // band.
    Page().SetOrientation(Orientation::Landscape);
    ReportTitle = QStringLiteral("Recibo Materiais");
    SetFontSize(8);
    const double largura = Page().BandWidthMm();
    // The heading elements are moved and stretched to the landscape width, the last two placed 20
    // and 38 mm from the right edge.
    QRLabel1->SetCaption(QStringLiteral("Recibo Materiais"));
    QRLabel1->SetGeometryMm(50, 6, largura - 50, 8);
    QRShape1->SetWidthMm(largura);
    QRShape2->SetWidthMm(largura);
    QRSysData2->SetLeftMm(largura - 20);
    QRLabel6->SetLeftMm(largura - 38);

    // Each row repeats the invoice's number, supplier and entry date beside one item, which lets
    // Prepara fill the header from the first row. All four statements name their parameter
    // SEQUENCIAL_NOTA, because Prepara binds it in one loop.
    Q_Recibo.SQL().SetText(QStringLiteral(R"SQL(SELECT NOTA_ENTRADA.NOTA_ENTRADA, NOTA_ENTRADA.CODIGO_FORNECEDOR,
       SUBSTR(FORNECEDOR.RAZAO_SOCIAL, 1, 40) RAZAO_SOCIAL, NOTA_ENTRADA.DATA_ENTRADA,
       ITEM_ENTRADA.CODIGO_MATERIAL, SUBSTR(MATERIAL.NOME, 1, 250) NOME,
       SUBSTR(ITEM_ENTRADA.UNIDADE_ENTRADA, 1, 3) UNIDADE_ENTRADA, ITEM_ENTRADA.QUANTIDADE_UND,
       ITEM_ENTRADA.QUANTIDADE_CONFERIDA
  FROM KORVA_MAT.ITEM_ENTRADA
  JOIN KORVA_MAT.NOTA_ENTRADA ON NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = ITEM_ENTRADA.SEQUENCIAL_NOTA_ENTRADA
  JOIN KORVA_MAT.FORNECEDOR ON FORNECEDOR.CODIGO_FORNECEDOR = NOTA_ENTRADA.CODIGO_FORNECEDOR
  JOIN KORVA_MAT.MATERIAL ON MATERIAL.CODIGO_MATERIAL = ITEM_ENTRADA.CODIGO_MATERIAL
 WHERE NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
 ORDER BY MATERIAL.NOME)SQL"));
    // One invoice may deliver several orders; the sort by year and number sets the sequence in
    // which TextoOrdensCompra lists them.
    Q_Ordem_Compra.SQL().SetText(QStringLiteral(R"SQL(SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA
  FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
 ORDER BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)SQL"));
    // The users of each order's approval level, special ('E') or ordinary ('N').
    Q_Autorizante.SQL().SetText(QStringLiteral(R"SQL(SELECT DISTINCT U.USERNAME USUARIO
  FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE E
  JOIN KORVA_MAT.ORDEM_COMPRA O
    ON O.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA
  JOIN (SELECT 'E' TIPO, UE.SEQUENCIAL_ALCADA_ESPECIAL SEQUENCIAL, UE.USUARIO FROM KORVA_MAT.USUARIO_ALCADA_ESPECIAL UE
        UNION ALL
        SELECT 'N', UA.SEQUENCIAL_ALCADA, UA.USUARIO FROM KORVA_MAT.USUARIO_ALCADA UA) A
    ON A.TIPO = KORVA_MAT.TIPO_ALCADA(O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA)
   AND A.SEQUENCIAL = KORVA_MAT.SEQUENCIAL_ALCADA(O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA)
  JOIN ALL_USERS U ON U.USERNAME = UPPER(A.USUARIO)
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
 ORDER BY U.USERNAME)SQL"));
    // Distinct, as one user may stand on several items. Null users are dropped here, since
    // TextoUsuarios would turn one into a lone separator.
    Q_Executor.SQL().SetText(QStringLiteral(R"SQL(SELECT DISTINCT I.USUARIO
  FROM KORVA_MAT.ITEM_COMPRA I
  JOIN KORVA_MAT.ORDEM_COMPRA_ENTREGUE E
    ON E.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA AND E.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
   AND I.USUARIO IS NOT NULL
 ORDER BY I.USUARIO)SQL"));

    Band& cabecalho = ColumnHeader();
    cabecalho.SetHeightMm(34);
    const auto rotulo = [&](const char* texto, double esquerda, double topo) -> Label& {
        auto& l = cabecalho.Add<Label>(QString::fromUtf8(texto), esquerda, topo);
        l.SetBold(true);
        return l;
    };
    rotulo("Nota:", 0, 1);
    NotaEntrada = &cabecalho.Add<Label>(QString(), 10, 1, 24, 4);
    NotaEntrada->SetAlignment(Alignment::Right);
    rotulo("Fornecedor:", 0, 6);
    CodigoFornecedor = &cabecalho.Add<Label>(QString(), 20, 6, 14, 4);
    cabecalho.Add<Label>(QStringLiteral("-"), 35, 6);
    RazaoSocial = &cabecalho.Add<Label>(QString(), 38, 6, 90, 4);
    rotulo("O.C.:", 0, 11);
    QRLabel9 = &cabecalho.Add<Label>(QString(), 14, 11, 120, 4);
    rotulo("Dt. Entrada:", 0, 16);
    DataEntrada = &cabecalho.Add<Label>(QString(), 20, 16, 40, 4);
    // The right half of the header holds the three roles of the purchase; their values start 32 mm
    // after the middle and run to the edge.
    const double direita = largura / 2;
    rotulo("Autorizante Compra:", direita, 1);
    QRLabel20 = &cabecalho.Add<Label>(QString(), direita + 32, 1, largura - direita - 32, 4);
    rotulo("Executor Compra:", direita, 6);
    QRLabel21 = &cabecalho.Add<Label>(QString(), direita + 32, 6, largura - direita - 32, 4);
    rotulo("Receptor Compra:", direita, 11);
    QRLabel22 = &cabecalho.Add<Label>(QString(), direita + 32, 11, largura - direita - 32, 4);
    cabecalho.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 21, largura, 1);
    auto& itens = cabecalho.Add<Label>(QStringLiteral("Itens"), 0, 22);
    itens.SetItalic(true);
    cabecalho.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 27, largura, 1);
    // These positions mirror the detail fields below, as in the other report; the last column
    // takes the rest of the width.
    const struct {
        const char* texto;
        double esquerda, largura;
        Alignment alinhamento;
    } colunas[] = {{"Código", 0, 16, Alignment::Right},   {"Material", 20, 150, Alignment::Left},
                   {"Und.", 172, 12, Alignment::Left},    {"Qtd. Nota", 186, 30, Alignment::Right},
                   {"Qtd. Conferida", 218, largura - 218, Alignment::Right}};
    for (const auto& c : colunas) {
        auto& titulo = cabecalho.Add<Label>(QString::fromUtf8(c.texto), c.esquerda, 28, c.largura, 4);
        titulo.SetAlignment(c.alinhamento);
    }
    cabecalho.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 33, largura, 1);
    // The order and user lists are built when the band prints, not in Prepara, so their queries
    // must still be open by then.
    cabecalho.SetBeforePrint([this](bool& imprime) { QRBand1BeforePrint(imprime); });

    Band& linha = Detail();
    linha.SetHeightMm(4.5);
    Direita(linha, "CODIGO_MATERIAL", 0, 0, 16);
    linha.Add<DataText>(QStringLiteral("NOME"), 20, 0, 150, 4);
    linha.Add<DataText>(QStringLiteral("UNIDADE_ENTRADA"), 172, 0, 12, 4);
    // The quantity as the number it is.
    Numero(linha, "QUANTIDADE_UND", QString(), 186, 30);
    Numero(linha, "QUANTIDADE_CONFERIDA", QStringLiteral("###,###,##0.00"), 218, largura - 218);

    SetDataSet(&Q_Recibo);
}

// Must be called before printing, and can be called again for another invoice: every query is
// reopened and the header values are set anew.
void TF_Relatorio_Recibo_Nota::Prepara(qint64 SequencialNota, const QString& Receptor)
{
    // A query is closed before its parameter changes, so that opening it runs the statement for
    // the new invoice.
    for (platform::db::Query* q : {&Q_Recibo, &Q_Ordem_Compra, &Q_Executor, &Q_Autorizante}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetAsInteger(SequencialNota);
        q->Open();
    }
    // Blanked up front because an invoice without items skips the block below and would otherwise
    // show the previous invoice's data. The receiver is set after this loop, which clears
    // QRLabel22 too, and so prints even without items.
    for (Label* l : {QRLabel9, QRLabel20, QRLabel21, QRLabel22, NotaEntrada, CodigoFornecedor, RazaoSocial, DataEntrada})
        l->SetCaption(QString());
    QRLabel22->SetCaption(Receptor);
    if (!Q_Recibo.IsEmpty()) {
        Q_Recibo.First();
        using korva::formularios_entrada::TextoDoCampo;
        NotaEntrada->SetCaption(TextoDoCampo(*Q_Recibo.FieldByName("NOTA_ENTRADA")));
        CodigoFornecedor->SetCaption(TextoDoCampo(*Q_Recibo.FieldByName("CODIGO_FORNECEDOR")));
        RazaoSocial->SetCaption(Q_Recibo.FieldByName("RAZAO_SOCIAL")->AsString());
        DataEntrada->SetCaption(TextoDoCampo(*Q_Recibo.FieldByName("DATA_ENTRADA")));
    }
}

// Each list is rebuilt from its first row, so the result is the same however often the band
// prints.
void TF_Relatorio_Recibo_Nota::QRBand1BeforePrint(bool& /*PrintBand*/)
{
    QRLabel9->SetCaption(korva::formularios_entrada::TextoOrdensCompra(Q_Ordem_Compra));
    QRLabel20->SetCaption(korva::formularios_entrada::TextoUsuarios(Q_Autorizante));
    QRLabel21->SetCaption(korva::formularios_entrada::TextoUsuarios(Q_Executor));
}

namespace korva::formularios_entrada {

QString TextoOrdensCompra(platform::db::DataSet& Ordens)
{
    QString texto;
    // A data set that is not open yields an empty text.
    if (!Ordens.Active())
        return texto;
    // Order 15 of 2020 becomes "15/2020; ". The separator follows the last order too, and the data
    // set is left at its end.
    for (Ordens.First(); !Ordens.Eof(); Ordens.Next())
        texto += Ordens.FieldByName("NUMERO_ORDEM_COMPRA")->AsString() + u'/' +
                 Ordens.FieldByName("ANO_ORDEM_COMPRA")->AsString() + QStringLiteral("; ");
    return texto;
}

QString TextoUsuarios(platform::db::DataSet& Usuarios)
{
    QString texto;
    if (!Usuarios.Active())
        return texto;
    // Each name is trimmed before its separator is added, so USER1 and USER2 give "USER1; USER2;
    // ".
    for (Usuarios.First(); !Usuarios.Eof(); Usuarios.Next())
        texto += Usuarios.FieldByName("USUARIO")->AsString().trimmed() + QStringLiteral("; ");
    return texto;
}

}  // namespace korva::formularios_entrada
