-- A real change of a row of korva_fin.historico_ocorrencia moves its version (korva.versiona_registro).
CREATE OR REPLACE TRIGGER historico_ocorrencia_versao
    BEFORE UPDATE ON korva_fin.historico_ocorrencia
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
