/*
 * Builds and prints the conference copy of the CT-e in two layouts, electronic and manual (RCT),
 * which share their bands and differ in heading, query key and the moment the logo is loaded. The
 * constructor creates the bands; Prepara opens the query and runs the report. Fields in the group
 * and detail bands are mostly bound to columns of the query, while the page header and the lists
 * are filled by callbacks. The page header callback also fetches the current CT-e's documents and
 * services, which the later bands take from documentos_ and servicos_, so it has to run before
 * them.
 */
#include "src/edocs/cte_impressao/RelatorioDacteConferencia.h"

#include "platform/db/Field.h"
#include "platform/report/ReportElements.h"
#include "src/edocs/LogotipoRelatorio.h"
#include "src/edocs/conferencia/LayoutConferencia.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QDateTime>

namespace korva::edoc::cte_impressao {

namespace rep = platform::report;

namespace {

constexpr double kLargura = 197.0;
// Height in mm of one line of a list; the document rows and their band height are both derived
// from it.
constexpr double kAlturaLinha = 3.5;

using conferencia::layout::Caixa;
using conferencia::layout::Texto;

// The money and rate columns of the CT-e print as "#,0.00"; null prints nothing.
QString Dinheiro(const QVariant& v)
{
    // An empty string is treated like null, so it isn't passed to the decimal parser.
    if (v.isNull() || v.toString().isEmpty())
        return {};
    // The value goes through its text form into a Decimal, without a conversion to double on this
    // side.
    return korva::FormatFloat(QStringLiteral("#,0.00"), platform::Decimal::Parse(v.toString()));
}

QString DataHora(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QDateTime m = v.toDateTime();
    // A time of exactly 00:00:00 is taken as "date only" and left out; 08:30:00 prints after the
    // date.
    return m.time() == QTime(0, 0) ? m.toString(QStringLiteral("dd/MM/yyyy"))
                                   : m.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// Selects the formatter and the alignment of a Campo box; Texto leaves the column's own text.
enum class Formato { Texto, Dinheiro, Data };

// A captioned box with the current CT-e's field under the caption.
void Campo(rep::Band& b, const QString& rotulo, const QString& campo, double x, double y, double w,
           Formato f = Formato::Texto)
{
    // The box is 7.5 mm high: the caption takes the first 3.3 mm and the value the next 4, with
    // 0.8 mm free at each side. Rows of boxes are therefore placed at least 7.5 mm apart.
    Caixa(b, x, y, w, 7.5);
    Texto(b, rotulo, x + 0.8, y + 0.3, w - 1.6, 3, 5.5);
    auto& d = b.Add<rep::DataText>(campo, x + 0.8, y + 3.3, w - 1.6, 4);
    d.SetAutoSize(false);
    d.SetFontSize(7);
    // Amounts align right so that their decimals line up; the other formats align left.
    d.SetAlignment(f == Formato::Dinheiro ? rep::Alignment::Right : rep::Alignment::Left);
    if (f == Formato::Dinheiro)
        d.SetFormatter(Dinheiro);
    else if (f == Formato::Data)
        d.SetFormatter(DataHora);
}

// A party's block: name, address, city, postcode, CNPJ/CPF, state registration, phone.
void Parte(rep::Band& b, const QString& titulo, const char* prefixo, double x, double y, double w)
{
    // The prefix plus a suffix names the column: "rem" and "_nome" read rem_nome. The query must
    // therefore supply the same seven suffixes for each party prefix in use.
    const QString p = QString::fromLatin1(prefixo);
    Caixa(b, x, y, w, 22);
    Texto(b, titulo, x + 0.8, y + 0.3, w - 1.6, 3, 5.5, true);
    // Places a caption of 16 mm at dx and the bound value in the rest of dw, so dw has to be
    // larger than 16.
    const auto dado = [&](const QString& rotulo, const QString& campo, double dx, double dy, double dw) {
        Texto(b, rotulo, x + dx, y + dy, 16, 3.5, 6);
        auto& d = b.Add<rep::DataText>(p + campo, x + dx + 16, y + dy, dw - 16, 3.5);
        d.SetAutoSize(false);
        d.SetFontSize(6.5);
    };
    dado(QStringLiteral("Nome:"), QStringLiteral("_nome"), 0.8, 3.5, w - 1.6);
    dado(QStringLiteral("Endereço:"), QStringLiteral("_endereco"), 0.8, 7, w - 1.6);
    // Two pairs share this row, split at 65 % of the width; in a block of 98.5 mm the postcode
    // starts at about 64 mm. The CNPJ row below splits at 55 %.
    dado(QStringLiteral("Município:"), QStringLiteral("_municipio"), 0.8, 10.5, w * 0.65);
    dado(QStringLiteral("CEP:"), QStringLiteral("_cep"), w * 0.65, 10.5, w * 0.35 - 0.8);
    dado(QStringLiteral("CNPJ/CPF:"), QStringLiteral("_cnpj"), 0.8, 14, w * 0.55);
    dado(QStringLiteral("Insc. Est.:"), QStringLiteral("_ie"), w * 0.55, 14, w * 0.45 - 0.8);
    dado(QStringLiteral("Fone:"), QStringLiteral("_fone"), 0.8, 17.5, w - 1.6);
}

}  // namespace

// The page counter is held by reference and belongs to the caller, so it must outlive this report;
// reports given the same counter continue one numbering.
RelatorioDacteConferencia::RelatorioDacteConferencia(LayoutDacte layout, int& contadorPaginas)
    : layout_(layout), contador_(contadorPaginas), fonte_(Q_DacteConferencia)
{
    Q_DacteConferencia.SetDatabase(&Data_Base());
    // The text is set once here; its "chave" parameter is bound in Prepara, before each opening.
    Q_DacteConferencia.SQL().SetText(sql::DacteConferencia());
    relatorio_.Page().SetPaper(rep::Paper::A4);
    relatorio_.Page().SetMarginsMm(6.35);
    relatorio_.SetFont(QFont(QStringLiteral("Arial"), 8));
    relatorio_.SetDataSource(&fonte_);
    MontaCabecalho();
    MontaPartes();
    MontaDocumentos();
    MontaModal();
    // The manual layout loads its logo before it prints; the electronic one in its header.
    if (layout_ == LayoutDacte::RCT)
        relatorio_.SetBeforePrint([this](bool&) { CarregaLogotipo(); });
}

// Id of the CT-e at the query's position, or 0 past the end or with an empty result. Callers take
// 0 as "no CT-e".
qint64 RelatorioDacteConferencia::CTeAtual()
{
    return Q_DacteConferencia.Eof() ? 0 : Q_DacteConferencia.FieldByName(QStringLiteral("id_cte"))->AsLargeInt();
}

void RelatorioDacteConferencia::MontaCabecalho()
{
    rep::Band& b = relatorio_.PageHeader();
    b.SetHeightMm(46);
    Caixa(b, 0, 0, 110, 30);
    logotipo_ = &b.Add<rep::ImageElement>(2, 2, 28, 26);
    logotipo_->SetStretch(false);
    // Labels filled from the CT-e's row: the first page's header is laid out
    // before the report's data source reaches its first row.
    const auto dado = [this, &b](const char* campo, double x, double y, double w, double h, double pontos,
                                 bool negrito = false) {
        // The label starts empty and is remembered with its column name; ppHeaderBand1BeforePrint
        // later looks up that column and sets the caption. Adding a header field thus takes one
        // call here and a column of that name in the query.
        auto& l = Texto(b, QString(), x, y, w, h, pontos, negrito);
        cabecalho_.push_back({QString::fromLatin1(campo), &l});
        return &l;
    };
    dado("em_nome", 32, 2, 76, 5, 10, true);
    dado("em_endereco", 32, 8, 76, 4, 7);
    dado("em_municipio", 32, 12, 76, 4, 7);
    Texto(b, QStringLiteral("CNPJ:"), 32, 17, 10, 4, 7);
    dado("em_cnpj", 42, 17, 30, 4, 7);
    Texto(b, QStringLiteral("IE:"), 72, 17, 6, 4, 7);
    dado("em_ie", 78, 17, 30, 4, 7);
    Texto(b, QStringLiteral("Fone:"), 32, 22, 10, 4, 7);
    dado("em_fone", 42, 22, 66, 4, 7);

    Caixa(b, 110, 0, 87, 30);
    // Only the heading depends on the layout; the boxes from here down are the same in both.
    if (layout_ == LayoutDacte::DacteConferencia) {
        Texto(b, QStringLiteral("DACTE"), 112, 1, 83, 6, 13, true, rep::Alignment::Centre);
        Texto(b, QStringLiteral("Documento Auxiliar do Conhecimento de Transporte Eletrônico"), 112, 7, 83, 4, 6.5,
              false, rep::Alignment::Centre);
    } else {
        Texto(b, QStringLiteral("CONHECIMENTO DE TRANSPORTE"), 112, 1, 83, 6, 12, true, rep::Alignment::Centre);
        Texto(b, QStringLiteral("Documento manual"), 112, 7, 83, 4, 6.5, false, rep::Alignment::Centre);
    }
    Texto(b, QStringLiteral("Documento para Conferência"), 112, 11, 83, 4, 7, true, rep::Alignment::Centre);
    Texto(b, QStringLiteral("Modelo"), 112, 16, 14, 3, 5.5);
    dado("modelo", 112, 19, 14, 4, 7);
    Texto(b, QStringLiteral("Série"), 126, 16, 12, 3, 5.5);
    dado("serie", 126, 19, 12, 4, 7);
    Texto(b, QStringLiteral("Número"), 138, 16, 22, 3, 5.5);
    dado("numero_documento", 138, 19, 22, 4, 7, true);
    Texto(b, QStringLiteral("Folha"), 160, 16, 12, 3, 5.5);
    // Kept apart from cabecalho_ because its text comes from the counter and not from a column.
    ppLabelPagina = &Texto(b, QString(), 160, 19, 12, 4, 7);
    Texto(b, QStringLiteral("Emissão"), 172, 16, 24, 3, 5.5);
    dado("data_emissao", 172, 19, 24, 4, 6.5);
    Texto(b, QStringLiteral("Tipo do CT-e"), 112, 23.5, 40, 3, 5.5);
    dado("tipo_cte", 112, 26, 40, 3.5, 6.5);
    Texto(b, QStringLiteral("Tipo do Serviço"), 152, 23.5, 44, 3, 5.5);
    dado("tipo_servico", 152, 26, 44, 3.5, 6.5);

    Caixa(b, 0, 30, 120, 8);
    Texto(b, QStringLiteral("CHAVE DE ACESSO"), 1, 30.3, 60, 3, 5.5);
    dado("chave_acesso", 1, 33.5, 118, 4, 7);
    Caixa(b, 120, 30, 77, 8);
    Texto(b, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), 121, 30.3, 75, 3, 5.5);
    dado("numero_protocolo", 121, 33.5, 75, 4, 7);
    Caixa(b, 0, 38, 77, 8);
    Texto(b, QStringLiteral("CFOP - NATUREZA DA PRESTAÇÃO"), 1, 38.3, 75, 3, 5.5);
    dado("cfop_natureza", 1, 41.5, 75, 4, 7);
    Caixa(b, 77, 38, 60, 8);
    Texto(b, QStringLiteral("INÍCIO DA PRESTAÇÃO"), 78, 38.3, 58, 3, 5.5);
    dado("inicio_prestacao", 78, 41.5, 58, 4, 7);
    Caixa(b, 137, 38, 60, 8);
    Texto(b, QStringLiteral("TÉRMINO DA PRESTAÇÃO"), 138, 38.3, 58, 3, 5.5);
    dado("termino_prestacao", 138, 41.5, 58, 4, 7);
    b.SetBeforePrint([this](bool&) { ppHeaderBand1BeforePrint(); });
}

void RelatorioDacteConferencia::MontaPartes()
{
    // Grouping on the id gives each CT-e its own parties block, and the new page below keeps two
    // CT-e from sharing a sheet.
    rep::Group& g = relatorio_.AddGroup(QStringLiteral("id_cte"));
    g.SetNewPage(true);
    rep::Band& b = g.Header();
    b.SetHeightMm(96);
    Parte(b, QStringLiteral("REMETENTE"), "rem", 0, 1, 98.5);
    Parte(b, QStringLiteral("DESTINATÁRIO"), "dest", 98.5, 1, 98.5);
    Parte(b, QStringLiteral("EXPEDIDOR"), "exped", 0, 23, 98.5);
    Parte(b, QStringLiteral("RECEBEDOR"), "receb", 98.5, 23, 98.5);
    Parte(b, QStringLiteral("TOMADOR DO SERVIÇO"), "toma", 0, 45, kLargura);

    Campo(b, QStringLiteral("PRODUTO PREDOMINANTE"), QStringLiteral("produto_predominante"), 0, 68, 120);
    Campo(b, QStringLiteral("VALOR TOTAL DA CARGA"), QStringLiteral("valor_total_carga"), 120, 68, 77,
          Formato::Dinheiro);

    Campo(b, QStringLiteral("SITUAÇÃO TRIBUTÁRIA"), QStringLiteral("cst_icms"), 0, 76, 37);
    Campo(b, QStringLiteral("BASE DE CÁLCULO"), QStringLiteral("icms_base_calculo"), 37, 76, 40, Formato::Dinheiro);
    Campo(b, QStringLiteral("ALÍQ. ICMS"), QStringLiteral("icms_aliquota"), 77, 76, 40, Formato::Dinheiro);
    Campo(b, QStringLiteral("% RED. BC. CÁLC."), QStringLiteral("icms_aliquota_reducao"), 117, 76, 40,
          Formato::Dinheiro);
    Campo(b, QStringLiteral("VALOR ICMS"), QStringLiteral("icms_valor"), 157, 76, 40, Formato::Dinheiro);

    // The service components last: their list grows the band downwards.
    Texto(b, QStringLiteral("COMPONENTES DO VALOR DA PRESTAÇÃO DO SERVIÇO"), 0, 84.5, 120, 3.5, 6, true);
    Campo(b, QStringLiteral("VALOR TOTAL DO SERVIÇO"), QStringLiteral("valor_prest_servico_total"), 120, 84.5, 77,
          Formato::Dinheiro);
    Campo(b, QStringLiteral("VALOR A RECEBER"), QStringLiteral("valor_prestacao_serv_receber"), 120, 92, 77,
          Formato::Dinheiro);
    Texto(b, QStringLiteral("Nome"), 0, 88, 60, 3, 5.5, true);
    Texto(b, QStringLiteral("Valor"), 60, 88, 40, 3, 5.5, true, rep::Alignment::Right);
    // Names and values are two labels with one line per service, so they need the same top, line
    // height and font size to stay level. Stretching lets them grow past one line.
    servicoNomes_ = &Texto(b, QString(), 0, 91.5, 60, kAlturaLinha, 7);
    servicoValores_ = &Texto(b, QString(), 60, 91.5, 40, kAlturaLinha, 7, false, rep::Alignment::Right);
    servicoNomes_->SetStretch(true);
    servicoValores_->SetStretch(true);
    // The callback uses servicos_, which the page header callback has loaded for this CT-e.
    b.SetBeforePrint([this](bool&) { PreencheServicos(); });
}

// ppDetailBand6: one line per document of the CT-e, the CNPJ and the
// description shown without a key, the key with one.
void RelatorioDacteConferencia::MontaDocumentos()
{
    // A second group on the same column, which gives the documents a header band of their own. It
    // doesn't ask for a new page, as the parties' group already does.
    rep::Group& g = relatorio_.AddGroup(QStringLiteral("id_cte"));
    // Kept because the callback adds labels to this band and changes its height while the report
    // runs.
    bandaDocumentos_ = &g.Header();
    rep::Band& b = *bandaDocumentos_;
    // Height of the headings alone; ppDetailBand6BeforePrint recalculates it from the number of
    // documents.
    b.SetHeightMm(9);
    Texto(b, QStringLiteral("DOCUMENTOS ORIGINÁRIOS"), 0, 1, 120, 3.5, 6, true);
    Texto(b, QStringLiteral("TIPO DOC"), 0, 5, 14, 3, 5.5, true);
    Texto(b, QStringLiteral("CNPJ/CPF EMITENTE"), 14, 5, 40, 3, 5.5, true);
    Texto(b, QStringLiteral("SÉRIE/NRO. DOCUMENTO"), 54, 5, 60, 3, 5.5, true);
    b.SetBeforePrint([this](bool&) { ppDetailBand6BeforePrint(); });
}

// ppDetailBand4: the road data, the CT-e's vehicles and the observations.
void RelatorioDacteConferencia::MontaModal()
{
    // The detail band prints for each row the query returns.
    rep::Band& b = relatorio_.Detail();
    b.SetHeightMm(34);
    Texto(b, QStringLiteral("OBSERVAÇÕES"), 0, 1, 100, 3.5, 6, true);
    Caixa(b, 0, 4.5, kLargura, 12);
    auto& obs = b.Add<rep::DataText>(QStringLiteral("observacao"), 1, 5, kLargura - 2, 11);
    obs.SetAutoSize(false);
    // Long observations wrap inside an 11 mm box that doesn't stretch, which keeps the road data
    // below in its place.
    obs.SetWordWrap(true);
    obs.SetFontSize(6.5);
    Texto(b, QStringLiteral("DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO"), 0, 17.5, 120, 3.5, 6, true);
    Campo(b, QStringLiteral("RNTRC DA EMPRESA"), QStringLiteral("rntrc"), 0, 21, 50);
    Campo(b, QStringLiteral("CIOT"), QStringLiteral("ciot"), 50, 21, 50);
    Campo(b, QStringLiteral("DATA PREVISTA DE ENTREGA"), QStringLiteral("data_prevista_entrega"), 100, 21, 50,
          Formato::Data);
    Campo(b, QStringLiteral("VALOR DO CT-e SUBSTITUÍDO"), QStringLiteral("ctesub_valor_documento"), 150, 21, 47,
          Formato::Dinheiro);
    // The vehicles last: their list grows the band downwards.
    const struct {
        const char* titulo;
        double x, w;
    } colunas[] = {{"TIPO", 0, 25}, {"RODADO", 25, 40}, {"PLACA", 65, 30}, {"UF", 95, 15}, {"RNTRC", 110, 40}};
    for (const auto& c : colunas) {
        Texto(b, QString::fromUtf8(c.titulo), c.x, 29, c.w, 3, 5.5, true);
        auto& l = Texto(b, QString(), c.x, 32, c.w, kAlturaLinha, 7);
        l.SetStretch(true);
        // The order of the columns is the contract with ppDetailBand4BeforePrint, which fills them
        // by index 0 to 4: type, wheelset, plate, state, RNTRC.
        colunasVeiculos_.push_back(&l);
    }
    b.SetBeforePrint([this](bool&) { ppDetailBand4BeforePrint(); });
}

// Runs the report from fresh data and returns whether it produced at least one page.
bool RelatorioDacteConferencia::Prepara()
{
    // Closed first, so a repeated call runs the query again with the parameter bound below instead
    // of keeping the earlier rows.
    Q_DacteConferencia.Close();
    // The key depends on the layout, so the electronic and the manual conference each ask for
    // their own value.
    Q_DacteConferencia.ParamByName(QStringLiteral("chave"))
        ->SetAsInteger(ChaveConferenciaDacte(layout_ == LayoutDacte::RCT));
    Q_DacteConferencia.Open();
    relatorio_.Prepare();
    return relatorio_.PageCount() > 0;
}

void RelatorioDacteConferencia::CarregaLogotipo()
{
    // Called from the page header in the electronic layout, so it may run many times; after the
    // first load the flag ends it at once. A disabled image returns without setting the flag.
    if (logotipoCarregado_ || !logotipo_->Enabled())
        return;
    // Set before the load, so a missing logo isn't searched for again on each page.
    logotipoCarregado_ = true;
    logotipo_->SetImage(LogotipoOuNenhum(korva::CarregaLogotipoEmpresa));
}

// Runs before each page header and prepares the page's shared data as well as the header's own
// labels.
void RelatorioDacteConferencia::ppHeaderBand1BeforePrint()
{
    if (layout_ == LayoutDacte::DacteConferencia)
        CarregaLogotipo();
    const qint64 id = CTeAtual();
    // Fetched again for each page header, so the lists follow the CT-e at the query's position.
    // Without a current CT-e they are emptied, and nothing of the previous one can print.
    documentos_ = id ? DocumentosDacte(Data_Base(), id) : QList<LinhaDocumentoDacte>();
    servicos_ = id ? ServicosDacte(Data_Base(), id) : QList<LinhaServicoDacte>();
    // Counts headers and isn't reset here: from 0 the first page reads "1/1" and the third "1/3",
    // also when the pages belong to different CT-e.
    ++contador_;
    ppLabelPagina->SetCaption(RotuloPaginaDacte(contador_));
    for (auto& [campo, texto] : cabecalho_) {
        // Blanks the labels when there is no row to read, since they would otherwise keep the last
        // captions.
        if (!id) {
            texto->SetCaption(QString());
            continue;
        }
        platform::db::Field* f = Q_DacteConferencia.FieldByName(campo);
        // The issue date is the one header field that gets formatted; the others print the
        // column's text. The comparison uses the name given in MontaCabecalho, so the two must
        // change together.
        texto->SetCaption(campo == u"data_emissao" ? DataHora(f->Value()) : f->AsString());
    }
}

void RelatorioDacteConferencia::PreencheServicos()
{
    // Both lists gain one entry per service in the same pass, so line n of the names belongs to
    // line n of the values. With no services both captions become empty, which clears those of the
    // previous CT-e.
    QStringList nomes, valores;
    for (const auto& s : servicos_) {
        nomes << s.nome;
        valores << korva::FormatFloat(QStringLiteral("#,0.00"), s.valor);
    }
    servicoNomes_->SetCaption(nomes.join(QLatin1Char('\n')));
    servicoValores_->SetCaption(valores.join(QLatin1Char('\n')));
}

// Fits the band to the current CT-e's documents by reusing a pool of label rows that grows on
// demand and doesn't shrink.
void RelatorioDacteConferencia::ppDetailBand6BeforePrint()
{
    rep::Band& b = *bandaDocumentos_;
    // Adds just the missing rows: after a CT-e with 5 documents, one with 2 creates none and one
    // with 7 creates two.
    while (linhasDocumento_.size() < static_cast<size_t>(documentos_.size())) {
        // The first row starts at 8.5 mm and the third at 8.5 + 2 x 3.5 = 15.5 mm; the pool's size
        // is the index of the next row.
        const double y = 8.5 + kAlturaLinha * static_cast<double>(linhasDocumento_.size());
        linhasDocumento_.push_back({&Texto(b, QString(), 0, y, 14, kAlturaLinha, 6.5),
                                    &Texto(b, QString(), 14, y, 40, kAlturaLinha, 6.5),
                                    &Texto(b, QString(), 54, y, 60, kAlturaLinha, 6.5),
                                    &Texto(b, QString(), 14, y, 183, kAlturaLinha, 6.5)});
    }
    for (size_t i = 0; i < linhasDocumento_.size(); ++i) {
        LinhaDocumento& l = linhasDocumento_[i];
        // Rows beyond the current documents stay in the pool but are disabled and given empty
        // captions, so a longer earlier list leaves no trace.
        const bool usada = i < static_cast<size_t>(documentos_.size());
        const LinhaDocumentoDacte d = usada ? documentos_.at(static_cast<int>(i)) : LinhaDocumentoDacte{};
        // Gives either the description with the CNPJ or the key, never both, which lets their
        // boxes overlap. An unused row has an empty key and would count as a line with a
        // description, hence the "usada &&" in each condition below.
        const CamposDocumentoDacte campos = CamposDocumento(d.chave);
        l.tipo->SetEnabled(usada);
        l.tipo->SetCaption(d.tipoDoc);
        l.descricao->SetEnabled(usada && campos.descricao);
        l.descricao->SetCaption(d.descNf);
        l.cpfEmitente->SetEnabled(usada && campos.cpfEmitente);
        l.cpfEmitente->SetCaption(d.retiradaCnpj);
        l.chave->SetEnabled(usada && campos.chave);
        l.chave->SetCaption(d.descDocNfe);
    }
    // Three documents give 9 + 3 x 3.5 = 19.5 mm, and the last row ends at 19 mm; with none only
    // the headings remain. The count comes from the documents and not from the pool, which may be
    // larger.
    b.SetHeightMm(9 + kAlturaLinha * documentos_.size());
}

void RelatorioDacteConferencia::ppDetailBand4BeforePrint()
{
    // Q_DacteTransportador of the current CT-e.
    const QList<VeiculoDacte> veiculos = VeiculosDacte(Data_Base(), CTeAtual());
    // One list per column, each later joined into a multi-line caption. The fixed indexes below
    // need the five columns that MontaModal creates.
    std::vector<QStringList> linhas(colunasVeiculos_.size());
    for (const auto& v : veiculos) {
        linhas[0] << TipoVeiculo(v.tipoRodado);
        // An unknown code adds an empty line instead of none, so the plates and the other columns
        // stay level with their vehicle.
        linhas[1] << DescricaoRodado(v.tipoRodado);
        linhas[2] << v.placa;
        linhas[3] << v.uf;
        linhas[4] << v.rntrcProprietario;
    }
    // Captions are written even when there are no vehicles, which clears those of the previous
    // CT-e.
    for (size_t c = 0; c < colunasVeiculos_.size(); ++c)
        colunasVeiculos_[c]->SetCaption(linhas[c].join(QLatin1Char('\n')));
}

}  // namespace korva::edoc::cte_impressao
