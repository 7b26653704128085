/*
 * Lays out and fills the freight letter report, where one detail band holds three copies of the
 * same letter. The constructor builds the copies with one loop and stores their elements in vias_,
 * so that the later steps treat them alike. Prepara stores the run's flags, restores the header
 * and starts the report; AntesDaCarta then takes the current letter, asks the rules for texts and
 * visibility, and writes them to the three copies. The logo is loaded once per object and shared
 * by the copies.
 */
#include "src/edocs/cte_impressao/RelatorioCartaFrete.h"

#include "platform/report/ReportElements.h"
#include "src/edocs/LogotipoRelatorio.h"

namespace korva::edoc::cte_impressao {

namespace rep = platform::report;

namespace {

// Three copies make a band of 270 mm, which fits the 284.3 mm that A4 leaves between the margins,
// so a letter takes one sheet.
constexpr double kAlturaVia = 90.0;
constexpr double kLargura = 197.0;

// Adds a label whose box keeps the given size whatever its caption, so the copies stay aligned
// when the data varies in length.
rep::Label& Texto(rep::Band& b, const QString& texto, double x, double y, double w, double h, double pontos,
                  bool negrito = false)
{
    auto& l = b.Add<rep::Label>(texto, x, y, w, h);
    l.SetAutoSize(false);
    l.SetFontSize(pontos);
    l.SetBold(negrito);
    return l;
}

}  // namespace

QString FonteCartasFrete::FieldName(int field) const
{
    // The order must match the branches of DisplayText and the three fields of FieldCount; the
    // index is used as it comes, so it has to be 0 to 2.
    static const char* nomes[] = {"SEQUENCIAL_CARTA_FRETE", "NUMERO_CARTA_FRETE", "REGISTRO_CIOT"};
    return QString::fromLatin1(nomes[field]);
}

QString FonteCartasFrete::DisplayText(int field) const
{
    const CartaFrete& c = Atual();
    if (field == 0)
        return QString::number(c.sequencial);
    if (field == 1)
        return QString::number(c.numero);
    // Field 2, the only one of the three that isn't numeric, which is why IsNumeric tests for
    // field < 2.
    return c.registroCiot;
}

RelatorioCartaFrete::RelatorioCartaFrete(CarregaLogo carregaLogo)
    : carregaLogo_(CarregaLogoOuDaEmpresa(std::move(carregaLogo)))
{
    relatorio_.Page().SetPaper(rep::Paper::A4);
    relatorio_.Page().SetMarginsMm(6.35);
    relatorio_.SetFont(QFont(QStringLiteral("Arial"), 8));
    // The source is passed by address and the callbacks capture this object, which is why the
    // class can't be copied.
    relatorio_.SetDataSource(&fonte_);
    relatorio_.SetBeforePrint([this](bool&) { AntesDoRelatorio(); });
    rep::Band& b = relatorio_.Detail();
    b.SetHeightMm(kAlturaVia * 3);
    const QStringList copias{QStringLiteral("MOTORISTA"), QStringLiteral("ADIANTAMENTO DE FRETE"),
                             QStringLiteral("RODOVIARIO DE BENS")};
    for (int i = 0; i < 3; ++i) {
        // Each vertical position below is relative to this offset: copy 0 starts at 0 mm, copy 1
        // at 90 mm and copy 2 at 180 mm.
        const double y = kAlturaVia * i;
        Via& v = vias_[i];
        b.Add<rep::ShapeElement>(rep::ShapeKind::Rectangle, 0, y + 1, kLargura, kAlturaVia - 2);
        v.logo = &b.Add<rep::ImageElement>(2, y + 3, 25, 16);
        v.logo->SetStretch(false);
        v.emitente = &Texto(b, QString(), 30, y + 3, 92, 5, 10, true);
        auto& rotuloCnpj = Texto(b, QStringLiteral("CNPJ"), 30, y + 9, 10, 4, 7, true);
        v.cnpj = &Texto(b, QString(), 40, y + 9, 32, 4, 8);
        auto& rotuloIe = Texto(b, QStringLiteral("Inscr. Estadual"), 73, y + 9, 20, 4, 7, true);
        v.ie = &Texto(b, QString(), 93, y + 9, 29, 4, 8);
        auto& rotuloEndereco = Texto(b, QStringLiteral("Endereço"), 30, y + 13, 12, 4, 7, true);
        v.endereco = &Texto(b, QString(), 42, y + 13, 80, 4, 8);
        auto& rotuloCep = Texto(b, QStringLiteral("CEP"), 30, y + 17, 10, 4, 7, true);
        v.cep = &Texto(b, QString(), 40, y + 17, 30, 4, 8);
        auto& copia = Texto(b, copias[i], 2, y + 21, 120, 4, 8, true);  // the copy's label
        // The fixed captions are listed with the values, so hiding the header doesn't leave a lone
        // "CNPJ" or "CEP" behind. An element added to the header has to join this list; the title
        // stays out because TituloVisivel governs it.
        v.cabecalho = {v.logo, v.emitente, &rotuloCnpj, v.cnpj, &rotuloIe, v.ie, &rotuloEndereco, v.endereco,
                       &rotuloCep, v.cep, &copia};
        v.titulo = &Texto(b, QString(), 125, y + 3, 70, 6, 12, true);
        v.rotulo278 = &Texto(b, QString(), 125, y + 10, 70, 4, 8);
        v.numero = &Texto(b, QString(), 125, y + 15, 70, 4, 9, true);
        v.ciot = &Texto(b, QString(), 2, y + 26, 190, 4, 8);
        Texto(b, QStringLiteral("Tomador:"), 2, y + 32, 22, 4, 8, true);
        v.tomador = &Texto(b, QString(), 24, y + 32, 110, 4, 8);
        Texto(b, QStringLiteral("Motorista:"), 2, y + 37, 22, 4, 8, true);
        v.motorista = &Texto(b, QString(), 24, y + 37, 110, 4, 8);
        Texto(b, QStringLiteral("Veículos:"), 2, y + 42, 22, 4, 8, true);
        v.veiculos = &Texto(b, QString(), 24, y + 42, 110, 4, 8);
        Texto(b, QStringLiteral("Valor do Frete:"), 2, y + 47, 22, 4, 8, true);
        v.valorFrete = &Texto(b, QString(), 24, y + 47, 50, 4, 8, true);
        Texto(b, QStringLiteral("Valor do CT-e:"), 2, y + 52, 22, 4, 8, true);
        v.valorCte = &Texto(b, QString(), 24, y + 52, 50, 4, 8);
        v.memo = &Texto(b, QString(), 2, y + 60, 190, 16, 8, true);
        // The notice has several lines, so it wraps inside its 16 mm box, which ends at 76 mm of
        // the copy's 90.
        v.memo->SetWordWrap(true);
        v.semValor = &Texto(b, QStringLiteral("Sem Valor"), 140, y + 40, 50, 8, 16, true);
    }
    b.SetBeforePrint([this](bool&) { AntesDaCarta(); });
}

// Can be called again on the same object with other letters and flags. The flags are stored first
// because AntesDaCarta reads them while Prepare runs.
void RelatorioCartaFrete::Prepara(const QList<CartaFrete>& cartas, bool semValor, bool retiraCabecalho)
{
    fonte_.Define(cartas);
    semValor_ = semValor;
    retiraCabecalho_ = retiraCabecalho;
    // AntesDaCarta leaves the header alone when no removal applies, so without this reset a run
    // that hid it would leave it hidden in the next one.
    for (Via& v : vias_)
        for (rep::Element* item : v.cabecalho)
            item->SetEnabled(true);  // the design's visibility, until the header rule applies
    relatorio_.Prepare();
}

void RelatorioCartaFrete::AntesDoRelatorio()
{
    if (logoCarregado_)
        return;
    // Marked before the load, so a missing logo is looked for once and not on each run.
    logoCarregado_ = true;
    const QImage logo = LogotipoOuNenhum(carregaLogo_);
    for (Via& v : vias_)
        v.logo->SetImage(logo);
}

void RelatorioCartaFrete::AntesDaCarta()
{
    // Runs before the band of a letter prints. Each caption and visibility is written anew, since
    // the elements still hold the previous letter's state.
    const CartaFrete& carta = fonte_.Atual();
    const TextosCartaFrete textos = TextosPorCIOT(carta.registroCiot);
    const CabecalhoCartaFrete cabecalho = VisibilidadeCabecalho(retiraCabecalho_, carta.registroCiot);
    // The three copies' memos in their design order: the third, the first, the second.
    const std::array<QStringList, 3> memos{textos.memo1, textos.memo2, textos.memo3};
    // An empty amount stays empty instead of printing a bare "R$ "; the value arrives as formatted
    // text and isn't parsed here.
    const auto reais = [](const QString& valor) { return valor.isEmpty() ? QString() : QStringLiteral("R$ ") + valor; };
    for (int i = 0; i < 3; ++i) {
        Via& v = vias_[i];
        v.memo->SetCaption(memos[i].join(QLatin1Char('\n')));
        v.titulo->SetCaption(textos.titulo);
        // The title follows the carrier's parameter alone, so it stays hidden even for a letter
        // whose CIOT brings the header back.
        v.titulo->SetEnabled(TituloVisivel(retiraCabecalho_));
        v.rotulo278->SetCaption(textos.label278);
        v.numero->SetCaption(QStringLiteral("Nº ") + QString::number(carta.numero));
        // Tested on trimmed text like the rules, so the line appears exactly when the CIOT texts
        // are used.
        v.ciot->SetCaption(carta.registroCiot.trimmed().isEmpty() ? QString()
                                                                  : QStringLiteral("CIOT: ") + carta.registroCiot);
        v.emitente->SetCaption(carta.emitente);
        v.cnpj->SetCaption(carta.emitenteCnpj);
        v.ie->SetCaption(carta.emitenteIe);
        v.endereco->SetCaption(carta.emitenteEndereco);
        v.cep->SetCaption(carta.emitenteCep);
        v.tomador->SetCaption(carta.tomador);
        v.motorista->SetCaption(carta.motoristaCpf.isEmpty() ? carta.motorista
                                                             : carta.motorista + QStringLiteral("  CPF: ")
                                                                   + carta.motoristaCpf);
        v.veiculos->SetCaption(carta.veiculos);
        v.valorFrete->SetCaption(reais(carta.valorFrete));
        v.valorCte->SetCaption(reais(carta.valorCte));
        v.semValor->SetEnabled(semValor_);
        // With removal active the header is set in both directions: after a letter without CIOT
        // has hidden it, a following one with CIOT must switch it on again.
        if (cabecalho != CabecalhoCartaFrete::ComoDesenhado)
            for (rep::Element* item : v.cabecalho)
                item->SetEnabled(cabecalho == CabecalhoCartaFrete::Visivel);
    }
}

}  // namespace korva::edoc::cte_impressao
