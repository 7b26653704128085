-- BEFORE UPDATE of a shared table that keeps a row version (versao_registro,
-- sessao_versao, base_versao_sessao, usuario_versao): a real change moves the
-- version (korva.nova_versao), whoever writes it; the version columns are
-- never written by the statement itself. Each such table names this function
-- in a trigger of its own (<table>_versao), below.
CREATE OR REPLACE FUNCTION korva.versiona_registro() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    NEW.versao_registro := OLD.versao_registro;
    NEW.sessao_versao := OLD.sessao_versao;
    NEW.base_versao_sessao := OLD.base_versao_sessao;
    NEW.usuario_versao := OLD.usuario_versao;
    IF to_jsonb(NEW) <> to_jsonb(OLD) THEN
        SELECT v.versao, v.sessao, v.base, v.usuario
          INTO NEW.versao_registro, NEW.sessao_versao, NEW.base_versao_sessao, NEW.usuario_versao
          FROM korva.nova_versao(OLD.versao_registro, OLD.sessao_versao, OLD.base_versao_sessao) v;
    END IF;
    RETURN NEW;
END
$$;

CREATE OR REPLACE TRIGGER caixa_financeira_versao
    BEFORE UPDATE ON korva_fin.caixa_financeira
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER custo_titulo_pagar_versao
    BEFORE UPDATE ON korva_fin.custo_titulo_pagar
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER historico_ocorrencia_versao
    BEFORE UPDATE ON korva_fin.historico_ocorrencia
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER instrucao_titulo_versao
    BEFORE UPDATE ON korva_fin.instrucao_titulo
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER movimento_bancario_versao
    BEFORE UPDATE ON korva_fin.movimento_bancario
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER saldo_conta_versao
    BEFORE UPDATE ON korva_fin.saldo_conta
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER titulo_pagar_modalidade_versao
    BEFORE UPDATE ON korva_fin.titulo_pagar_modalidade
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER titulo_pagar_versao
    BEFORE UPDATE ON korva_fin.titulo_pagar
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER titulo_receber_versao
    BEFORE UPDATE ON korva_fin.titulo_receber
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER item_entrada_versao
    BEFORE UPDATE ON korva_mat.item_entrada
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER nota_entrada_custo_versao
    BEFORE UPDATE ON korva_mat.nota_entrada_custo
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER nota_entrada_documentos_versao
    BEFORE UPDATE ON korva_mat.nota_entrada_documentos
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER nota_entrada_versao
    BEFORE UPDATE ON korva_mat.nota_entrada
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER objeto_custo_item_entrada_versao
    BEFORE UPDATE ON korva_mat.objeto_custo_item_entrada
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER tributacao_entrada_versao
    BEFORE UPDATE ON korva_mat.tributacao_entrada
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER item_pedido_lote_versao
    BEFORE UPDATE ON korva_ven.item_pedido_lote
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER item_pedido_versao
    BEFORE UPDATE ON korva_ven.item_pedido
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER pedido_versao
    BEFORE UPDATE ON korva_ven.pedido
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
CREATE OR REPLACE TRIGGER romaneio_versao
    BEFORE UPDATE ON korva_ven.romaneio
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
