/*
 * Gathers titles by key, by typed text or from a chosen set, loads the title list for a filter,
 * and runs the checks that come before settling. The gathered state lives in the session's key
 * lists and not in an object: the adding methods feed lists 1 and 11, while the settling check
 * rebuilds list 2 on each call. Refusals come back as values for the caller to show, and a
 * successful addition asks the caller to load the list again.
 */
#include "src/settlement/SelecaoTitulos.h"

#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/records/settlement/MoedaLiquidacao.h"
#include "src/settlement/SQLLiquidacaoTitulo.h"

namespace korva::liquidacao {

namespace {

// Lists 1 and 11 take the key together, just as LimpaListas empties them together; a key in only
// one would put the gathered set and its order out of step.
void Inclui(qint64 chave)
{
    InsereClausulaIn(1, QVariant::fromValue(chave));
    InsereClausulaIn(11, QVariant::fromValue(chave));
}

std::unique_ptr<platform::db::Query> AbreComFiltro(const QString& texto, const FiltroLista& filtro)
{
    auto q = std::make_unique<platform::db::Query>(&BancoCompartilhado());
    q->SQL().SetText(texto);
    // The statement's parameters vary with the blocks chosen, so a value whose parameter is absent
    // is skipped. That lets both statements of AbreLista share one filter.
    const auto liga = [&q](const char* nome, const QVariant& valor) {
        if (auto* p = q->Params().FindParam(QLatin1String(nome)))
            p->SetValue(valor);
    };
    liga("empresa", filtro.empresa);
    liga("local", filtro.local);
    liga("data_base", filtro.dataBase);
    liga("codigo", filtro.codigo);
    // Bound as two-digit text: month 3 goes in as "03", month 12 as "12".
    liga("mes", QStringLiteral("%1").arg(filtro.mes, 2, 10, QLatin1Char('0')));
    liga("inicial", filtro.inicial);
    liga("final", filtro.final_);
    q->Open();
    return q;
}

}  // namespace

std::unique_ptr<platform::db::Query> SelecaoTitulos::AbreLista(const FiltroLista& filtro)
{
    QStringList blocos = filtro.blocos;
    // The month narrows the list only together with a client or representative block; under
    // another criterion it is ignored even when set.
    if (filtro.mes != 0 && (blocos.contains(QStringLiteral("CLIENTE")) || blocos.contains(QStringLiteral("REPRESENTANTE"))))
        blocos << QStringLiteral("MES");
    // The first pass reads only key and currency pairs, which are stored before the second
    // statement opens with the same blocks and values.
    auto auxiliar = AbreComFiltro(sql::TextoListaTitulos(blocos, true), filtro);
    std::vector<registros::MoedaDoTitulo> moedas;
    for (; !auxiliar->Eof(); auxiliar->Next())
        moedas.emplace_back(auxiliar->Fields(0)->AsLargeInt(), auxiliar->Fields(1)->AsLargeInt());
    registros::GravaMoedasLiquidacao(moedas);
    return AbreComFiltro(sql::TextoListaTitulos(blocos, false), filtro);
}

void SelecaoTitulos::LimpaListas()
{
    LimpaClausulaIn(1);
    LimpaClausulaIn(11);
}

ResultadoInclusao SelecaoTitulos::AdicionaPorChave(qint64 chave, qint64 empresa, qint64 local)
{
    ResultadoInclusao r;
    // Key 0 means nothing to add: the result carries neither a refusal nor a reload.
    if (chave == 0)
        return r;
    const auto titulo = sql::TituloPorChave(chave, empresa, local);
    if (!titulo) {
        r.recusa = Recusa{MensagemChaveInexistente()};
        return r;
    }
    if (titulo->situacaoAprovacao != QLatin1String("A")) {
        r.recusa = Recusa{MensagemNaoAutorizado(titulo->numero)};
        return r;
    }
    Inclui(titulo->chave);
    r.recarregar = true;
    return r;
}

ResultadoInclusao SelecaoTitulos::AdicionaPorTexto(Criterio criterio, const QString& texto, qint64 empresa,
                                                   qint64 local)
{
    ResultadoInclusao r;
    const QString inteiro = texto.trimmed();
    if (inteiro.isEmpty())
        return r;
    std::vector<sql::TituloEncontrado> achados;
    if (criterio == Criterio::CodigoBarras) {
        const auto corte = sql::CorteDoBanco(BancoDoCodigoBarras(inteiro));
        const QString numero = corte ? CorteCodigoBarras(inteiro, corte->posicao, corte->tamanho) : inteiro;
        achados = sql::TitulosPorTexto(criterio, numero, empresa, local);
        // The whole code is tried only when the cut really changed it; otherwise the same search
        // would run twice.
        if (achados.empty() && numero != inteiro)
            achados = sql::TitulosPorTexto(criterio, inteiro, empresa, local);
    } else {
        achados = sql::TitulosPorTexto(criterio, inteiro, empresa, local);
    }
    if (achados.empty()) {
        // Only a title number may match as a beginning: the caller is then told to open the
        // selection dialog, and no refusal is set.
        if (criterio == Criterio::NumeroTitulo && sql::ExisteTituloComecandoCom(inteiro, empresa, local))
            r.abrirSelecao = true;
        else
            r.recusa = Recusa{MensagemTextoInexistente()};
        return r;
    }
    for (const auto& titulo : achados) {
        // Titles added before an unapproved one stay in the lists.
        if (titulo.situacaoAprovacao != QLatin1String("A")) {
            r.recusa = Recusa{MensagemNaoAutorizado(titulo.numero)};
            return r;
        }
        Inclui(titulo.chave);
    }
    r.recarregar = true;
    return r;
}

void SelecaoTitulos::AdicionaEscolhidos(const std::vector<qint64>& chaves)
{
    for (qint64 chave : chaves) {
        try {
            Inclui(chave);
        } catch (const std::exception&) {
            // One title that cannot be added does not stop the others.
        }
    }
}

std::optional<Recusa> SelecaoTitulos::ConfereBaixar(const std::vector<qint64>& chaves)
{
    const bool viagem = sql::UtilizaFechamentoViagem();
    // Emptied before the first refusal, so an empty selection also leaves list 2 without keys from
    // an earlier attempt.
    LimpaClausulaIn(2);
    if (chaves.empty())
        return Recusa{MensagemSemSelecao()};
    const bool pais5860 = sql::PaisEmpresa() == QLatin1String("5860");
    std::vector<TituloMarcado> marcados;
    for (qint64 chave : chaves) {
        const auto titulo = sql::TituloParaBaixa(chave);
        if (!titulo)
            continue;
        if (sql::BaixaCancelamentoPendente(chave))
            return Recusa{MensagemBaixaPendente(chave), true};
        registros::GravaMoedasLiquidacao({{chave, titulo->codigoIndice}});
        QString romaneio;
        if (viagem && !sql::VerificaFechamentoViagem(chave, romaneio))
            return Recusa{MensagemViagemAberta(titulo->numero, romaneio)};
        InsereClausulaIn(2, QVariant::fromValue(chave));
        if (pais5860) {
            // The rule is applied to the titles gathered so far, not to each alone: with three
            // marked titles it runs over one, then two, then three, and stops at the first
            // refusal.
            marcados.push_back(*titulo);
            if (auto recusa = RecusaPais5860(marcados))
                return Recusa{*recusa, true};
        }
    }
    return std::nullopt;
}

}  // namespace korva::liquidacao
