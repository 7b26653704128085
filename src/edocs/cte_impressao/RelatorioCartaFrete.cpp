#include "src/edocs/cte_impressao/RelatorioCartaFrete.h"

#include "platform/report/ReportElements.h"

namespace korva::edoc::cte_impressao {

namespace rep = platform::report;

namespace {

constexpr double kAlturaVia = 90.0;
constexpr double kLargura = 197.0;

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
    return c.registroCiot;
}

RelatorioCartaFrete::RelatorioCartaFrete()
{
    relatorio_.Page().SetPaper(rep::Paper::A4);
    relatorio_.Page().SetMarginsMm(6.35);
    relatorio_.SetFont(QFont(QStringLiteral("Arial"), 8));
    relatorio_.SetDataSource(&fonte_);
    rep::Band& b = relatorio_.Detail();
    b.SetHeightMm(kAlturaVia * 3);
    const QStringList copias{QStringLiteral("MOTORISTA"), QStringLiteral("ADIANTAMENTO DE FRETE"),
                             QStringLiteral("TRANSPORTADORA")};
    for (int i = 0; i < 3; ++i) {
        const double y = kAlturaVia * i;
        Via& v = vias_[i];
        b.Add<rep::ShapeElement>(rep::ShapeKind::Rectangle, 0, y + 1, kLargura, kAlturaVia - 2);
        v.cabecalho[0] = &Texto(b, QString(), 2, y + 3, 120, 5, 10, true);   // emitter's name
        v.cabecalho[1] = &Texto(b, QString(), 2, y + 9, 120, 4, 8);          // CNPJ / state registration
        v.cabecalho[2] = &Texto(b, copias[i], 2, y + 14, 120, 4, 8, true);   // the copy's label
        v.titulo = &Texto(b, QString(), 125, y + 3, 70, 6, 12, true);
        v.rotulo278 = &Texto(b, QString(), 125, y + 10, 70, 4, 8);
        v.numero = &Texto(b, QString(), 125, y + 15, 70, 4, 9, true);
        v.ciot = &Texto(b, QString(), 2, y + 22, 190, 4, 8);
        v.memo = &Texto(b, QString(), 2, y + 60, 190, 16, 8, true);
        v.memo->SetWordWrap(true);
        v.semValor = &Texto(b, QStringLiteral("Sem Valor"), 140, y + 40, 50, 8, 16, true);
    }
    b.SetBeforePrint([this](bool&) { AntesDaCarta(); });
}

void RelatorioCartaFrete::Prepara(const QList<CartaFrete>& cartas, bool semValor, bool retiraCabecalho,
                                  const QString& emitente)
{
    fonte_.Define(cartas);
    semValor_ = semValor;
    retiraCabecalho_ = retiraCabecalho;
    for (Via& v : vias_) {
        v.cabecalho[0]->SetCaption(emitente);
        for (rep::Label* item : v.cabecalho)
            item->SetEnabled(true);  // the design's visibility, until the header rule applies
    }
    relatorio_.Prepare();
}

void RelatorioCartaFrete::AntesDaCarta()
{
    const CartaFrete& carta = fonte_.Atual();
    const TextosCartaFrete textos = TextosPorCIOT(carta.registroCiot);
    const CabecalhoCartaFrete cabecalho = VisibilidadeCabecalho(retiraCabecalho_, carta.registroCiot);
    // The three copies' memos in their design order: the third, the first, the second.
    const std::array<QStringList, 3> memos{textos.memo1, textos.memo2, textos.memo3};
    for (int i = 0; i < 3; ++i) {
        Via& v = vias_[i];
        v.memo->SetCaption(memos[i].join(QLatin1Char('\n')));
        v.titulo->SetCaption(textos.titulo);
        v.titulo->SetEnabled(TituloVisivel(retiraCabecalho_));
        v.rotulo278->SetCaption(textos.label278);
        v.numero->SetCaption(QStringLiteral("Nº ") + QString::number(carta.numero));
        v.ciot->SetCaption(carta.registroCiot.trimmed().isEmpty() ? QString()
                                                                  : QStringLiteral("CIOT: ") + carta.registroCiot);
        v.semValor->SetEnabled(semValor_);
        if (cabecalho != CabecalhoCartaFrete::ComoDesenhado)
            for (rep::Label* item : v.cabecalho)
                item->SetEnabled(cabecalho == CabecalhoCartaFrete::Visivel);
    }
}

}  // namespace korva::edoc::cte_impressao
