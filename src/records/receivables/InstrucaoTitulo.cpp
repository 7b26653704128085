/*
 * Maps a row of korva_fin.instrucao_titulo to a record and sends reads and writes through one
 * column table shared by the methods. Whole-row writes go by that table, while LimpaRetorno runs a
 * narrow UPDATE of its own through the table's schema. Writes join the transaction the caller
 * hands in, and nothing here commits. Changing or deleting a row takes the record as it was read
 * beforehand.
 */
#include "src/records/receivables/InstrucaoTitulo.h"

#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros {

namespace {

using I = InstrucaoTitulo;
using C = Coluna<I>;

// Built on the first call and kept for the life of the program, so the static
// PreparaInstrucoesTitulo can use it without an object or a database. A new field of the record
// needs its entry here to reach the table.
const Tabela<I>& Instrucoes()
{
    static const Tabela<I> tabela("korva_fin.instrucao_titulo", {
        C{"SEQUENCIAL_INSTRUCAO_RECEBER", &I::sequencialInstrucaoReceber}.Chave(),
        C{"SEQUENCIAL_TITULO_RECEBER", &I::sequencialTituloReceber},
        C{"CODIGO_INSTRUCAO_COBRANCA", &I::codigoInstrucaoCobranca},
        C{"DATA", &I::data},
        C{"DATA_CRIACAO", &I::dataCriacao},
        C{"USUARIO", &I::usuario},
        C{"COMPLEMENTO", &I::complemento},
        C{"OBSERVACAO", &I::observacao},
        C{"SITUACAO_APROVACAO", &I::situacaoAprovacao},
        C{"ID_BOLETIM_OCORRENCIA_DEV", &I::idBoletimOcorrenciaDev},
        C{"SEQUENCIAL_REMESSA", &I::sequencialRemessa},
        C{"SEQUENCIAL_RETORNO", &I::sequencialRetorno},
        C{"SEQ_CONTA_CORRENTE", &I::seqContaCorrente},
        C{"USUARIO_CRIACAO", &I::usuarioCriacao}.DoServidor("korva.usuario()"),
        C{"VERSAO_REGISTRO", &I::versaoRegistro}.Versao(),
    });
    return tabela;
}

}  // namespace

void InstrucoesTitulo::Insere(platform::db::Transaction& transacao, const InstrucaoTitulo& instrucao)
{
    Instrucoes().Insere(banco_, transacao, instrucao);
}

// comoLida must be the row as Le gave it, with its versaoRegistro, not one rebuilt from edited
// values.
void InstrucoesTitulo::Atualiza(platform::db::Transaction& transacao, const InstrucaoTitulo& comoLida,
                                const InstrucaoTitulo& nova)
{
    Instrucoes().Atualiza(banco_, transacao, comoLida, nova);
}

void InstrucoesTitulo::Exclui(platform::db::Transaction& transacao, const InstrucaoTitulo& comoLida)
{
    Instrucoes().Exclui(banco_, transacao, comoLida);
}

std::optional<InstrucaoTitulo> InstrucoesTitulo::Le(qint64 sequencialInstrucaoReceber)
{
    // The table looks a row up by a whole record, so a blank one carries just the key.
    InstrucaoTitulo chave;
    chave.sequencialInstrucaoReceber = sequencialInstrucaoReceber;
    return Instrucoes().Le(banco_, chave);
}

// Only the link to the return is cleared; sequencial_remessa stays, so the instruction still shows
// the remittance that sent it.
void InstrucoesTitulo::LimpaRetorno(platform::db::Transaction& transacao, qint64 sequencialInstrucaoReceber)
{
    Instrucoes().Esquema().Executa(
        banco_, transacao,
        QStringLiteral(R"SQL(UPDATE korva_fin.instrucao_titulo SET sequencial_retorno = NULL
 WHERE sequencial_instrucao_receber = :sequencial)SQL"),
        [&](platform::db::Query& q) { q.ParamByName(QStringLiteral("sequencial"))->SetAsInteger(sequencialInstrucaoReceber); },
        true);
}

void InstrucoesTitulo::PreparaInstrucoesTitulo(platform::db::UpdateSQL& atualizacao)
{
    PerfilAtualizacao perfil;
    perfil.insercao = {QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), QStringLiteral("SEQUENCIAL_TITULO_RECEBER"),
                       QStringLiteral("DATA"), QStringLiteral("USUARIO"), QStringLiteral("COMPLEMENTO"),
                       QStringLiteral("OBSERVACAO"), QStringLiteral("DATA_CRIACAO")};
    // A line already stored accepts a new observation and nothing else: a changed DATA or
    // COMPLEMENTO on the page is not part of the update.
    perfil.alteracao = {QStringLiteral("OBSERVACAO")};
    Instrucoes().Prepara(atualizacao, perfil);
}

}  // namespace korva::registros
