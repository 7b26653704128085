/*
 * Prints payment receipts in one of six layouts, whose bands are built once in the constructor and
 * filled row by row while the report runs. The constructor first reduces the date to a usable one
 * and opens the row query that fits the layout. Bound fields read their column of the current row
 * by themselves. Captions that need another query or special wording are set in a BeforePrint
 * handler, which stores the result of TextosDaLinha in atual_ and copies it into the labels. Those
 * handlers refer to this object and to elements of the bands, so both have to live until printing
 * ends.
 */
#include "src/payables/RelatorioReciboPagar.h"

#include "platform/report/ReportElements.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/payables/SQLReciboPagar.h"

#include <functional>
#include <vector>

namespace korva::titulo_pagar {

using platform::Decimal;
using platform::db::Query;
using namespace platform::report;

namespace {

// Both sections show two decimals and group the thousands; the second puts the minus sign in front
// of negative amounts.
const QString kMascaraDinheiro = QStringLiteral("#,0.00;-#,0.00");
// Receipts of B, C, E and F fill half a page per copy; one receipt row per page.
constexpr double kAlturaPagina = 270;
// Half of kAlturaPagina, used both as the offset of a second copy and as the band height of layout
// A. What one copy draws has to end above this mark, or it runs into the next.
constexpr double kAlturaVia = 135;

QString Dinheiro(const Decimal& valor) { return FormatFloat(kMascaraDinheiro, valor); }

// A text of the band whose caption each row sets.
Label& Texto(Band& banda, double esquerda, double topo, double largura = 0, double altura = 0, bool negrito = false)
{
    auto& rotulo = banda.Add<Label>(QString(), esquerda, topo, largura, altura);
    // With a width the label keeps its box and wraps long text inside it; without one it is left
    // to size itself to the caption.
    if (largura > 0) {
        rotulo.SetAutoSize(false);
        rotulo.SetWordWrap(true);
    }
    rotulo.SetBold(negrito);
    return rotulo;
}

// For captions that stay the same on each row. The label comes back by reference so that the
// caller can still change its font.
Label& Fixo(Band& banda, const QString& texto, double esquerda, double topo, bool negrito = false)
{
    auto& rotulo = banda.Add<Label>(texto, esquerda, topo);
    rotulo.SetBold(negrito);
    return rotulo;
}

// Bound to a column by name, so it needs no BeforePrint handler. A width fixes the box and wraps
// the text, as in Texto.
DataText& Campo(Band& banda, const char* campo, double esquerda, double topo, double largura = 0, double altura = 0)
{
    auto& texto = banda.Add<DataText>(QLatin1String(campo), esquerda, topo, largura, altura);
    if (largura > 0) {
        texto.SetAutoSize(false);
        texto.SetWordWrap(true);
    }
    return texto;
}

}  // namespace

// A date that is invalid, before 1970 or more than 3650 days ahead becomes a null date; both
// limits themselves pass. With today at 10 March 2024, the last accepted day is 8 March 2034,
// because two leap days fall in between.
QDate DataValidaRecibo(const QDate& data, const QDate& hoje)
{
    if (!data.isValid() || data < QDate(1970, 1, 1) || data > hoje.addDays(3650))
        return {};
    return data;
}

EmpresaRecibo LeEmpresaRecibo(const QVariant& codigoEmpresa)
{
    const auto q = sql::Abre(SQLEmpresaRecibo(), {{"CODIGO_EMPRESA", codigoEmpresa}});
    EmpresaRecibo e;
    // An unknown company gives empty texts, so the receipt still prints its captions, without
    // values.
    if (q->IsEmpty())
        return e;
    auto texto = [&q](const char* campo) { return q->FieldByName(QLatin1String(campo))->AsString(); };
    e.razaoSocial = texto("RAZAO_SOCIAL");
    e.filial = texto("FILIAL");
    e.endereco = texto("ENDERECO");
    e.cidade = texto("CIDADE");
    e.cidadeUf = texto("CIDADE_UF");
    // The number printed after "Fone/Fax:" comes from the FAX column.
    e.fone = texto("FAX");
    e.cgc = texto("CGC");
    // Layout F prints this formatted number, while layouts B to E print cgc.
    e.cgcFormatado = texto("CGC_FORMATADO");
    e.inscricao = texto("INSCRICAO_ESTADUAL");
    return e;
}

// The steps build on each other: the SQL text comes before its parameters, both before Open, and
// the layout last. Printing then only walks through the open rows.
RelatorioReciboPagar::RelatorioReciboPagar(const ParametrosRecibo& parametros)
    : parametros_(parametros), linhas_(&Data_Base()), fonte_(linhas_)
{
    const QDate hoje = RetornaDataServidor().date();
    const QDate data = DataValidaRecibo(parametros_.data, hoje);
    // Layout A has a query of its own, to which no parameter is bound here. The other layouts
    // share one query that takes the date and the settlement mode.
    if (parametros_.layout == LayoutRecibo::A) {
        linhas_.SQL().SetText(SQLReciboLayoutA());
    } else {
        linhas_.SQL().SetText(SQLRecibo());
        // A rejected date is passed as null, a usable one as ISO text such as 2024-03-10.
        linhas_.ParamByName(QStringLiteral("data"))
            ->SetValue(data.isValid() ? QVariant(data.toString(Qt::ISODate)) : QVariant());
        linhas_.ParamByName(QStringLiteral("LISTA_VALOR_LIQUIDADO"))->SetAsString(parametros_.listaValorLiquidado);
    }
    // The checked date replaces the caller's, so the queries in TextosDaLinha later use the same
    // date as the row query.
    parametros_.data = data;
    linhas_.Open();

    relatorio_.SetDataSource(&fonte_);
    relatorio_.SetFontSize(9);
    switch (parametros_.layout) {
    case LayoutRecibo::A: MontaLayoutA(); break;
    // B and C pass the same arguments: MontaVias reads the layout itself to add the payment forms
    // and observations of C. Layout E differs from B by its due-date line.
    case LayoutRecibo::B: MontaVias(2, false); break;
    case LayoutRecibo::C: MontaVias(2, false); break;
    case LayoutRecibo::D: MontaLayoutD(); break;
    case LayoutRecibo::E: MontaVias(2, true); break;
    case LayoutRecibo::F: MontaLayoutF(); break;
    }
}

RelatorioReciboPagar::~RelatorioReciboPagar() = default;

// Collects the texts for the payee of the current row, so it has to be called while linhas_ stands
// on the row being printed. C and D take amount and sentence from the payments of the date; B, E
// and F take the amount from the settlement mode and use a fixed sentence. It queries the database
// on each call, which is why the handlers keep the result in atual_.
TextosRecibo RelatorioReciboPagar::TextosDaLinha()
{
    TextosRecibo textos;
    const QVariant beneficiario = linhas_.FieldByName("CODIGO_FORNECEDOR")->Value();
    if (parametros_.layout == LayoutRecibo::C || parametros_.layout == LayoutRecibo::D) {
        // The payee's payments on the date decide the amount and the sentence.
        const auto pagamentos = sql::Abre(SQLPagamentosDoDia(), {{"CODIGO_FORNECEDOR", beneficiario},
                                                                 {"Data", parametros_.data.isValid()
                                                                              ? QVariant(parametros_.data.toString(Qt::ISODate))
                                                                              : QVariant()}});
        // Without a payment on the date the texts stay as constructed, so the receipt has no
        // sentence and no payment forms.
        if (!pagamentos->IsEmpty()) {
            // Count, date and total are read from the first row, before the loop moves the cursor.
            textos.frase = FraseReferenteRecibo(pagamentos->FieldByName("QTD_BAIXAS")->AsInteger(),
                                                pagamentos->FieldByName("Data_Baixa")->AsDateTime().date(),
                                                parametros_.data);
            textos.valor = pagamentos->FieldByName("TOTAL_VALOR_LIQUIDO")->AsDecimal();
            QVariant tituloAnterior;
            for (; !pagamentos->Eof(); pagamentos->Next()) {
                // Layout C has room for four lines, so a fifth payment form is left out; the label
                // of layout D stretches and takes them all. The loop still goes on, because later
                // rows may hold observations.
                const bool cabe = parametros_.layout == LayoutRecibo::D || textos.formas.size() < 4;
                if (cabe)
                    textos.formas << pagamentos->FieldByName("DESCRICAO")->AsString();
                const QString observacao = pagamentos->FieldByName("OBSERVACAO")->AsString();
                // Skipping a row is harmless to the loop, since continue still runs Next() in its
                // header.
                if (observacao.isEmpty() || textos.observacoes.size() >= 4)
                    continue;
                const QVariant titulo = pagamentos->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
                // The title's number heads only the first of its consecutive observations: of two
                // on title 815, the first starts with 815 and the second with a blank. The
                // previous title starts out invalid, so the very first observation gets its
                // number. It advances only when an observation is kept, so rows without one do not
                // break a run.
                const QString prefixo =
                    titulo != tituloAnterior ? pagamentos->FieldByName("NUMERO_TITULO")->AsString() : QStringLiteral(" ");
                textos.observacoes << prefixo + observacao;
                tituloAnterior = titulo;
            }
        }
        return textos;
    }
    const QVariant modo = parametros_.listaValorLiquidado;
    // What was paid is printed in figures and written out in words.
    textos.valor = sql::Abre(SQLValorPago(), {{"codigo_fornecedor", beneficiario}, {"lista_valor_liquidado", modo}})
                       ->FieldByName("VALOR_PAGO")
                       ->AsDecimal();
    textos.frase = QStringLiteral("referente ao pagamento do(s):");
    if (parametros_.layout == LayoutRecibo::F) {
        // Each payment becomes one line of type, document, date and amount, with two blanks
        // between them. An empty value keeps its separators.
        const auto linhas =
            sql::Abre(SQLFormasPagamento(), {{"codigo_fornecedor", beneficiario}, {"lista_valor_liquidado", modo}});
        for (; !linhas->Eof(); linhas->Next())
            textos.formas << QStringList{linhas->FieldByName("TIPO")->AsString(),
                                         linhas->FieldByName("DOCUMENTO")->AsString(),
                                         linhas->FieldByName("DATA")->AsString(),
                                         linhas->FieldByName("VALOR")->AsString()}
                                 .join(QStringLiteral("  "));
    }
    return textos;
}

// Called while a layout is built, once for each logo element, and not for each row. A failed load
// leaves that element without an image for the whole report.
void RelatorioReciboPagar::CarregaLogotipo(ImageElement& logotipo)
{
    try {
        logotipo.SetImage(CarregaLogotipoEmpresa());
    } catch (...) {
        // The receipt is printed without the logo.
    }
}

// Layouts B, C and E: two copies of the receipt on each page.
void RelatorioReciboPagar::MontaVias(int copias, bool vencimentos)
{
    const bool layoutC = parametros_.layout == LayoutRecibo::C;
    const EmpresaRecibo& empresa = parametros_.empresa;
    auto& banda = relatorio_.Detail();
    banda.SetHeightMm(kAlturaPagina);
    // One update function per copy, each tied to the labels of its own copy. They are collected
    // here because a band gets a single handler, which has to serve both copies.
    std::vector<std::function<void()>> atualiza;
    for (int via = 0; via < copias; ++via) {
        // The first copy starts at 0 and the second at 135; positions within a copy are relative
        // to this.
        const double y = via * kAlturaVia;
        auto& logotipo = banda.Add<ImageElement>(0, y, 30, 15);
        logotipo.SetStretch(false);
        CarregaLogotipo(logotipo);
        auto& titulo = Fixo(banda, QStringLiteral("  Recibo"), 80, y + 2, true);
        titulo.SetFontSize(14);
        // The wording covers two copies: whatever follows the first is labelled as the second.
        Fixo(banda, via == 0 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via"), 170, y);
        Fixo(banda, QStringLiteral("Fone/Fax: ") + empresa.fone, 35, y + 12);
        Fixo(banda, QStringLiteral("Empresa: ") + empresa.razaoSocial, 35, y + 16);
        Fixo(banda, QStringLiteral("Filial: ") + empresa.filial, 35, y + 20);
        Fixo(banda, empresa.endereco, 35, y + 24);
        Fixo(banda, QStringLiteral("Inscr. Est.: ") + empresa.inscricao, 35, y + 28);
        Fixo(banda, QStringLiteral("CNPJ: ") + empresa.cgc, 110, y + 28);
        Fixo(banda, QStringLiteral("Valor Recebido"), 130, y + 12, true);
        // This label and the three after it start out empty and are filled for each row by the
        // update function below.
        auto& valor = Texto(banda, 130, y + 16, 0, 0, true);
        auto& declaracao = Texto(banda, 0, y + 36, 190, 9);
        auto& extenso = Texto(banda, 0, y + 45, 190, 9);
        auto& frase = Texto(banda, 0, y + 54);
        Fixo(banda, QStringLiteral("Título(s):"), 0, y + 59, true);
        Campo(banda, "NUMERO_TITULO", 28, y + 59, 162, 5);
        Fixo(banda, QStringLiteral("Emissão(ões):"), 0, y + 64, true);
        Campo(banda, "EMISSAO", 28, y + 64, 162, 5);
        // From here on positions follow topo, so that optional blocks push the rest down. It ends
        // at 69 for B, 74 for E and 91 for C, measured from the top of the copy. In C the last
        // line then starts at 125, still within the 135 of one copy.
        double topo = y + 69;
        if (vencimentos) {
            Fixo(banda, QStringLiteral("Vencimento(s):"), 0, topo, true);
            Campo(banda, "VENCIMENTO", 28, topo, 162, 5);
            topo += 5;
        }
        // Both stay null in layouts B and E, so the update function tests them before use.
        Label* formas = nullptr;
        Label* observacoes = nullptr;
        if (layoutC) {
            Fixo(banda, QStringLiteral("Através das formas de pagamento:"), 0, topo, true);
            Fixo(banda, QStringLiteral("Observações:"), 125, topo, true);
            // Four lines each, in a smaller type so that a description keeps to one line.
            formas = &Texto(banda, 0, topo + 4, 122, 17);
            observacoes = &Texto(banda, 125, topo + 4, 65, 17);
            formas->SetFontSize(7);
            observacoes->SetFontSize(7);
            // Covers the 4 of the caption row, the 17 of the two boxes and 1 to spare.
            topo += 22;
        }
        // The closing text is the same for each row here, whereas layout F chooses it by the row's
        // BAIXA_LIQUIDADA.
        Texto(banda, 0, topo + 2, 190, 9)
            .SetCaption(FechamentoLayoutF(true));
        auto& local = Campo(banda, "ATUAL_EMISSAO", 0, topo + 12);
        // The city comes from parametros_.firma, as does the name in the declaration, while the
        // heading uses parametros_.empresa. It is captured by value, so the formatter keeps its
        // own copy.
        local.SetFormatter([cidade = parametros_.firma.cidade](const QVariant& v) {
            return cidade + QStringLiteral(",") + v.toString();
        });
        banda.Add<ShapeElement>(ShapeKind::HorizontalLine, 110, topo + 20, 80, 1);
        Fixo(banda, QStringLiteral("Assinatura"), 140, topo + 21);
        // Despite the variable's name, the block placed here shows the supplier columns, that is,
        // the one who signs for the money.
        const double pagador = topo + 26;
        Fixo(banda, QStringLiteral("Nome:"), 0, pagador, true);
        Campo(banda, "RAZAO_SOCIAL_FORNECEDOR", 25, pagador);
        Fixo(banda, QStringLiteral("Endereço:"), 0, pagador + 4, true);
        Campo(banda, "ENDERECO_FORNECEDOR", 25, pagador + 4);
        Fixo(banda, QStringLiteral("Cidade:"), 0, pagador + 8, true);
        Campo(banda, "CIDADE_FORNECEDOR", 25, pagador + 8);
        Fixo(banda, QStringLiteral("CPF/CNPJ:"), 110, pagador + 8, true);
        Campo(banda, "CGC", 130, pagador + 8);

        // The references captured here bind to the band's elements, not to the loop's local names,
        // so they stay usable after the pass ends. The two pointers are captured by value for the
        // same reason.
        atualiza.push_back([this, &valor, &declaracao, &extenso, &frase, formas, observacoes] {
            // The heading, the declaration and the amount in words all start from atual_.valor, so
            // they agree on one receipt.
            const QString figura = Dinheiro(atual_.valor);
            valor.SetCaption(QStringLiteral("R$ ") + figura);
            declaracao.SetCaption(QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma ")
                                  + parametros_.firma.razaoSocial + QStringLiteral(" a importância líquida de R$ ")
                                  + figura);
            extenso.SetCaption(QStringLiteral("(") + ValorPorExtenso(atual_.valor) + QStringLiteral(")"));
            frase.SetCaption(atual_.frase);
            if (formas)
                formas->SetCaption(atual_.formas.join(QLatin1Char('\n')));
            if (observacoes)
                observacoes->SetCaption(atual_.observacoes.join(QLatin1Char('\n')));
        });
    }
    // Reads the texts once per row before updating either copy, so both show the same amount and
    // the queries are not repeated for the second.
    banda.SetBeforePrint([this, atualiza](bool&) {
        atual_ = TextosDaLinha();
        for (const auto& f : atualiza)
            f();
    });
}

// Layout D: one copy per payee, with every payment of the date.
void RelatorioReciboPagar::MontaLayoutD()
{
    const EmpresaRecibo& empresa = parametros_.empresa;
    // A new value of CODIGO_FORNECEDOR starts a new receipt, so the query has to deliver the rows
    // of a payee together; scattered rows would split one payee over several receipts.
    auto& grupo = relatorio_.AddGroup(QStringLiteral("CODIGO_FORNECEDOR"));
    auto& cabecalho = grupo.Header();
    cabecalho.SetHeightMm(75);
    auto& logotipo = cabecalho.Add<ImageElement>(0, 0, 30, 15);
    logotipo.SetStretch(false);
    CarregaLogotipo(logotipo);
    Fixo(cabecalho, QStringLiteral("  Recibo"), 80, 2, true).SetFontSize(14);
    Fixo(cabecalho, QStringLiteral("1ª Via"), 170, 0);
    Fixo(cabecalho, QStringLiteral("Fone/Fax: ") + empresa.fone, 35, 12);
    Fixo(cabecalho, QStringLiteral("Empresa: ") + empresa.razaoSocial, 35, 16);
    Fixo(cabecalho, QStringLiteral("Filial: ") + empresa.filial, 35, 20);
    Fixo(cabecalho, empresa.endereco, 35, 24);
    Fixo(cabecalho, QStringLiteral("Inscr. Est.: ") + empresa.inscricao, 35, 28);
    Fixo(cabecalho, QStringLiteral("CNPJ: ") + empresa.cgc, 110, 28);
    Fixo(cabecalho, QStringLiteral("Valor Recebido"), 130, 12, true);
    auto& valor = Texto(cabecalho, 130, 16, 0, 0, true);
    auto& declaracao = Texto(cabecalho, 0, 36, 190, 9);
    auto& extenso = Texto(cabecalho, 0, 45, 190, 9);
    auto& frase = Texto(cabecalho, 0, 54);
    Fixo(cabecalho, QStringLiteral("Título(s):"), 0, 59, true);
    Campo(cabecalho, "NUMERO_TITULO", 28, 59, 162, 5);
    Fixo(cabecalho, QStringLiteral("Emissão(ões):"), 0, 64, true);
    Campo(cabecalho, "EMISSAO", 28, 64, 162, 5);
    // The header is printed ahead of its detail, so this is where atual_ is loaded for the payee.
    // The detail handler relies on that.
    cabecalho.SetBeforePrint([this, &valor, &declaracao, &extenso, &frase](bool&) {
        atual_ = TextosDaLinha();
        const QString figura = Dinheiro(atual_.valor);
        valor.SetCaption(QStringLiteral("R$ ") + figura);
        declaracao.SetCaption(QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma ")
                              + parametros_.firma.razaoSocial + QStringLiteral(" a importância líquida de R$ ")
                              + figura);
        extenso.SetCaption(QStringLiteral("(") + ValorPorExtenso(atual_.valor) + QStringLiteral(")"));
        frase.SetCaption(atual_.frase);
    });

    auto& detalhe = relatorio_.Detail();
    // A starting height only: the list of payment forms has no upper limit in this layout, so its
    // label is allowed to stretch.
    detalhe.SetHeightMm(10);
    Fixo(detalhe, QStringLiteral("Através das formas de pagamento:"), 0, 0, true);
    auto& formas = Texto(detalhe, 0, 4, 190, 5);
    formas.SetStretch(true);
    // Reuses what the group header loaded and runs no query of its own.
    detalhe.SetBeforePrint([this, &formas](bool&) { formas.SetCaption(atual_.formas.join(QLatin1Char('\n'))); });

    // Closing text and signature sit in the footer, so they follow the payment list however long
    // it grows.
    auto& rodape = grupo.Footer();
    rodape.SetHeightMm(45);
    Texto(rodape, 0, 2, 190, 9).SetCaption(FechamentoLayoutF(true));
    Campo(rodape, "ATUAL_EMISSAO", 0, 12).SetFormatter([cidade = parametros_.firma.cidade](const QVariant& v) {
        return cidade + QStringLiteral(",") + v.toString();
    });
    rodape.Add<ShapeElement>(ShapeKind::HorizontalLine, 110, 20, 80, 1);
    Fixo(rodape, QStringLiteral("Assinatura"), 140, 21);
    Fixo(rodape, QStringLiteral("Nome:"), 0, 26, true);
    Campo(rodape, "RAZAO_SOCIAL_FORNECEDOR", 25, 26);
    Fixo(rodape, QStringLiteral("Endereço:"), 0, 30, true);
    Campo(rodape, "ENDERECO_FORNECEDOR", 25, 30);
    Fixo(rodape, QStringLiteral("Cidade:"), 0, 34, true);
    Campo(rodape, "CIDADE_FORNECEDOR", 25, 34);
    Fixo(rodape, QStringLiteral("CPF/CNPJ:"), 110, 34, true);
    Campo(rodape, "CGC", 130, 34);
}

// Layout F: each receipt row on its own page, the second copy under the first.
void RelatorioReciboPagar::MontaLayoutF()
{
    const EmpresaRecibo& empresa = parametros_.empresa;
    auto& banda = relatorio_.Detail();
    banda.SetHeightMm(kAlturaPagina);
    std::vector<std::function<void()>> atualiza;
    for (int via = 0; via < 2; ++via) {
        const double y = via * kAlturaVia;
        auto& logotipo = banda.Add<ImageElement>(0, y, 30, 15);
        logotipo.SetStretch(false);
        CarregaLogotipo(logotipo);
        Fixo(banda, QStringLiteral("  Recibo"), 80, y + 2, true).SetFontSize(14);
        Fixo(banda, QStringLiteral("Valor Recebido"), 130, y + 12, true);
        auto& valor = Texto(banda, 130, y + 16, 0, 0, true);
        Fixo(banda, QStringLiteral("Fone/Fax: ") + empresa.fone, 35, y + 12);
        Fixo(banda, QStringLiteral("Empresa: ") + empresa.razaoSocial, 35, y + 16);
        Fixo(banda, QStringLiteral("Endereço: ") + empresa.filial, 35, y + 20);
        Fixo(banda, empresa.endereco, 35, y + 24);
        Fixo(banda, QStringLiteral("Inscrição Estadual: ") + empresa.inscricao, 35, y + 28);
        Fixo(banda, QStringLiteral("CNPJ: ") + empresa.cgcFormatado, 110, y + 28);
        auto& declaracao = Texto(banda, 0, y + 34, 190, 9);
        auto& extenso = Texto(banda, 0, y + 43, 190, 9);
        // The same wording that TextosDaLinha puts into frase, but fixed on the form. A change of
        // wording has to be made in both places.
        Fixo(banda, QStringLiteral("referente ao pagamento do(s):"), 0, y + 52);
        Fixo(banda, QStringLiteral("Título(s):"), 0, y + 57, true);
        Campo(banda, "NUMERO_TITULO", 30, y + 57, 160, 5);
        Fixo(banda, QStringLiteral("Data de Emissão:"), 0, y + 62, true);
        Campo(banda, "EMISSAO", 34, y + 62, 156, 5);
        Fixo(banda, QStringLiteral("Através das formas de Pagamento:"), 0, y + 67, true);
        // Ends at 93, just above the observation line at 94, and does not stretch, so longer lists
        // do not push the lower part of the copy down.
        auto& formas = Texto(banda, 0, y + 71, 190, 22);
        Fixo(banda, QStringLiteral("Observação:"), 0, y + 94, true);
        Campo(banda, "OBSERVACAO", 25, y + 94, 165, 8);
        // The column is not printed itself: its value picks the closing text. Zero selects one
        // wording and any other number the other; a null converts to 0.
        Campo(banda, "BAIXA_LIQUIDADA", 0, y + 103, 190, 9).SetFormatter([](const QVariant& v) {
            return FechamentoLayoutF(v.toInt() != 0);
        });
        // Uses cidadeUf, where layouts B to E use cidade.
        Campo(banda, "ATUAL_EMISSAO", 0, y + 112).SetFormatter([cidade = parametros_.firma.cidadeUf](const QVariant& v) {
            return cidade + QStringLiteral(",") + v.toString();
        });
        banda.Add<ShapeElement>(ShapeKind::HorizontalLine, 110, y + 118, 80, 1);
        Fixo(banda, QStringLiteral("Assinatura"), 140, y + 119);
        Campo(banda, "RAZAO_SOCIAL_FORNECEDOR", 0, y + 124);
        Campo(banda, "ENDERECO_FORNECEDOR", 0, y + 128);
        Campo(banda, "CIDADE_FORNECEDOR", 100, y + 128);
        Fixo(banda, QStringLiteral("CPF/CNPJ:"), 140, y + 128, true);
        Campo(banda, "CGC", 161, y + 128);
        atualiza.push_back([this, &valor, &declaracao, &extenso, &formas] {
            const QString figura = Dinheiro(atual_.valor);
            valor.SetCaption(QStringLiteral("R$ ") + figura);
            declaracao.SetCaption(QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da empresa ")
                                  + parametros_.firma.razaoSocial + QStringLiteral(" a importância líquida de R$ ")
                                  + figura);
            extenso.SetCaption(QStringLiteral("(") + ValorPorExtenso(atual_.valor) + QStringLiteral(")"));
            formas.SetCaption(atual_.formas.join(QLatin1Char('\n')));
        });
    }
    // The vector is captured by copy, because the local one is gone by the time the report prints.
    banda.SetBeforePrint([this, atualiza](bool&) {
        atual_ = TextosDaLinha();
        for (const auto& f : atualiza)
            f();
    });
}

// Layout A: one receipt per title, two to a page.
void RelatorioReciboPagar::MontaLayoutA()
{
    // What varies from row to row is a bound field here, some with a formatter, so this layout has
    // no BeforePrint handler and uses neither TextosDaLinha nor atual_.
    auto& banda = relatorio_.Detail();
    banda.SetHeightMm(kAlturaVia);
    auto& logotipo = banda.Add<ImageElement>(0, 0, 30, 15);
    logotipo.SetStretch(false);
    CarregaLogotipo(logotipo);
    Fixo(banda, QStringLiteral("R E C I B O"), 80, 2, true).SetFontSize(14);
    // Pairs of caption and column; the dots belong to the caption and lead the eye to the figure.
    const std::pair<const char*, const char*> valores[] = {{"VALOR .....................", "VALOR"},
                                                           {"ACRÉSCIMOS..........", "ACRESCIMOS"},
                                                           {"DESCONTOS...........", "DESCONTOS"},
                                                           {"LÍQUIDO...................", "VALOR_LIQUIDO"}};
    double topo = 18;
    for (const auto& [rotulo, campo] : valores) {
        // The captions are narrow literals with accented letters, so they have to be decoded as
        // UTF-8; reading them as Latin-1 would garble "ACRÉSCIMOS".
        Fixo(banda, QString::fromUtf8(rotulo), 110, topo, true);
        Fixo(banda, QStringLiteral("R$"), 150, topo);
        auto& valor = Campo(banda, campo, 158, topo, 32, 5);
        valor.SetAlignment(Alignment::Right);
        // The value is parsed from its text into a Decimal, the type that Dinheiro formats.
        valor.SetFormatter([](const QVariant& v) { return Dinheiro(Decimal::Parse(v.toString())); });
        // The four lines land at 18, 23, 28 and 33, leaving room before the text at 42.
        topo += 5;
    }
    Campo(banda, "RECEBEMOS_DE", 0, 42, 190, 5);
    Fixo(banda, QStringLiteral("A Importância de :"), 0, 48, true);
    // Writes the amount in words, in brackets. The box wraps and ends at 57, just above the next
    // line at 58.
    Campo(banda, "VALOR", 35, 48, 155, 9).SetFormatter([](const QVariant& v) {
        return QStringLiteral("(") + ValorPorExtenso(Decimal::Parse(v.toString())) + QStringLiteral(")");
    });
    Fixo(banda, QStringLiteral("Referente a:"), 0, 58, true);
    Campo(banda, "NUMERO_TITULO", 35, 58);
    Campo(banda, "DATA_VENCIMENTO_DESC", 0, 66, 190, 5);
    Fixo(banda, QStringLiteral("BANCO"), 0, 74, true);
    Campo(banda, "CODIGO_BANCO", 0, 78);
    Fixo(banda, QStringLiteral("AGENCIA"), 30, 74, true);
    Campo(banda, "CODIGO_AGENCIA", 30, 78);
    Fixo(banda, QStringLiteral("C/ CORRENTE"), 60, 74, true);
    Campo(banda, "CONTA_CORRENTE_FORNECEDOR", 60, 78);
    // The signature line; the name and address columns below it end with the row at 102, well
    // inside the 135 of the band.
    banda.Add<ShapeElement>(ShapeKind::HorizontalLine, 110, 86, 80, 1);
    Campo(banda, "RAZAO_SOCIAL", 0, 90);
    Campo(banda, "ENDERECO", 0, 94);
    Campo(banda, "CIDADE", 0, 98);
    Campo(banda, "UF", 60, 98);
    Fixo(banda, QStringLiteral("CNPJ/CPF:"), 0, 102, true);
    Campo(banda, "CNPJ", 20, 102);
    Fixo(banda, QStringLiteral("FONE:"), 80, 102, true);
    Campo(banda, "FONE", 92, 102);
}

}  // namespace korva::titulo_pagar
