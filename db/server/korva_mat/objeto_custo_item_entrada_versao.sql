-- A real change of a row of korva_mat.objeto_custo_item_entrada moves its version (korva.versiona_registro).
CREATE OR REPLACE TRIGGER objeto_custo_item_entrada_versao
    BEFORE UPDATE ON korva_mat.objeto_custo_item_entrada
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
