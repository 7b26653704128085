/*
 * Turns trip data already in memory into the JSON text sent to the monitoring service, and
 * prepares the street, name and tax number texts that go into it. The document is assembled top
 * down in an ordered JSON object, so members appear in the order they are assigned. One routine
 * writes the origin, the delivery places and the destination; its two name arguments decide
 * whether and under which names documents and invoices are nested.
 */
#include "src/integrations/trips/DocumentoViagem.h"

#include <nlohmann/json.hpp>

namespace korva::integracoes::viagens {

namespace {

using Json = nlohmann::ordered_json;

std::string T(const QString& texto)
{
    return texto.toStdString();
}

// Money as the service reads it: a point, no trailing zeros.
std::string Valor(const std::optional<platform::Decimal>& valor)
{
    // A missing amount becomes an empty string and not "0", so the member is still present in the
    // document.
    return valor ? T(valor->Normalized().ToString()) : std::string();
}

// Each replacement is one character for one, so the text keeps its length and later cuts count the
// same positions. Only these three capitals are changed.
QString SemCedilhaETil(QString texto)
{
    texto.replace(QChar(0x00C7), u'C').replace(QChar(0x00C3), u'A').replace(QChar(0x00D5), u'O');
    return texto;
}

Json Local(const LocalViagem& l, const char* membroConhecimentos, const char* membroNotas)
{
    Json o;
    o["vloc_descricao"] = T(l.descricao);
    o["logradouro"] = T(l.logradouro);
    o["complemento"] = "";
    o["cep"] = T(l.cep);
    o["numero"] = T(l.numero);
    o["bairro"] = T(l.bairro);
    o["cida_descricao_ibge"] = T(l.cidade);
    o["sigla_estado"] = T(l.estado);
    o["pais"] = "";
    o["refe_latitude"] = T(l.latitude);
    o["refe_longitude"] = T(l.longitude);
    // A null member name or an empty list leaves the member out altogether, instead of writing an
    // empty array.
    if (membroConhecimentos && !l.conhecimentos.isEmpty()) {
        Json lista = Json::array();
        for (const ConhecimentoViagem& c : l.conhecimentos) {
            Json notas = Json::array();
            for (const NotaConhecimento& n : c.notas)
                notas.push_back({{"vnfi_numero", T(n.numero)}, {"vnfi_pedido", T(n.pedido)}, {"vnfi_valor", Valor(n.valor)}});
            Json cte;
            cte["vlco_numero"] = T(c.numero);
            cte["vlco_valor"] = Valor(c.valor);
            cte[membroNotas] = notas;
            lista.push_back(cte);
        }
        o[membroConhecimentos] = lista;
    }
    return o;
}

}  // namespace

QString DataHoraViagem(const QDateTime& momento)
{
    const int offset = momento.offsetFromUtc();
    QString zona = QStringLiteral("Z");
    if (offset != 0) {
        // The sign is printed separately, so the division works on the absolute value. An offset
        // of -12600 seconds gives 210 minutes, then 3 and 30, hence "-03:30".
        const int minutos = std::abs(offset) / 60;
        zona = QString::asprintf("%c%02d:%02d", offset < 0 ? '-' : '+', minutos / 60, minutos % 60);
    }
    return momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + zona;
}

QString DocumentoViagem(const DadosViagem& d)
{
    // Created as an object explicitly: a default Json is null, and without a header the result
    // would hold [null] instead of [{}].
    Json viagem = Json::object();
    if (d.cabecalho) {
        const CabecalhoViagem& c = *d.cabecalho;
        viagem["viag_codigo_externo"] = T(c.codigoExterno);
        viagem["viag_ttra_codigo"] = T(c.tipoTransporte);
        viagem["viag_pgpg_codigo"] = T(c.codigoPgr);
        viagem["documento_transportador"] = T(c.documentoTransportador);
        viagem["viag_valor_carga"] = Valor(c.valorCarga);
        Json veiculos = Json::array();
        for (const QString& placa : d.placas)
            veiculos.push_back({{"placa", T(placa)}});
        viagem["veiculos"] = veiculos;
        Json motoristas = Json::array();
        for (const QString& cpf : d.cpfsMotoristas)
            motoristas.push_back({{"cpf_moto", T(cpf)}});
        viagem["motoristas"] = motoristas;
        // The planned start is 10 minutes after agora and the planned end 24 hours after it, so
        // 08:00 gives 08:10 and 08:00 the next day, barring a clock change.
        viagem["viag_previsao_inicio"] = T(DataHoraViagem(d.agora.addSecs(600)));
        viagem["viag_previsao_fim"] = T(DataHoraViagem(d.agora.addSecs(24 * 3600)));
        viagem["coordenadas"] = T(d.coordenadas);
        viagem["origem"] = Local(d.origem, nullptr, nullptr);
        Json locais = Json::array();
        for (const LocalViagem& l : d.locais)
            locais.push_back(Local(l, "conhecimentos", "notas_fiscais"));
        viagem["locais"] = locais;
        // The last argument names the invoice list inside each document, so at the destination it
        // is "conhecimentos", where the delivery places use "notas_fiscais".
        viagem["destino"] = Local(d.destino, "conhecimentos", "conhecimentos");
    }
    Json raiz;
    raiz["viagem"] = Json::array({viagem});
    return QString::fromStdString(raiz.dump(2));
}

QString LogradouroEntrega(const QString& rua, const QString& numero)
{
    QString logradouro = SemCedilhaETil(rua).trimmed();
    const QString n = numero.trimmed();
    // The limit covers street, comma and number. With 48 and 3 characters the total is 52, so the
    // street is cut to 46 and the result has exactly 50. The number is never cut; the max keeps
    // the length from going negative when the number alone passes 49.
    if (logradouro.size() + 1 + n.size() > 50)
        logradouro = logradouro.left(std::max<int>(0, 49 - n.size()));
    return logradouro + u',' + n;
}

QString LogradouroDestino(const QString& rua)
{
    return SemCedilhaETil(rua).trimmed();
}

QString DescricaoLocal(const QString& nomeFantasia)
{
    return SemCedilhaETil(nomeFantasia).left(30);
}

QString CnpjLocal(const QString& cgc)
{
    QString texto = cgc;
    // Punctuation goes before the cut: "12.345.678/0001-90" has 18 characters and becomes the full
    // 14 digits, while cutting first would lose the last three.
    texto.remove(u'.').remove(u'/').remove(u'-');
    return texto.left(14);
}

}  // namespace korva::integracoes::viagens
