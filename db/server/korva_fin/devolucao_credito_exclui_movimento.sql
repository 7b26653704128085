-- A return of an unidentified credit is its debit movement: once its link to
-- the credit goes, the movement goes too, so no orphan debit stays on the
-- account. Only the movement made for the return (ORIGEM 'R') is removed.
CREATE OR REPLACE FUNCTION korva_fin.devolucao_credito_exclui_movimento()
RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM korva_fin.movimento_bancario m
     WHERE m.sequencial_movimento_bancario = OLD.sequencial_movimento_bancario
       AND m.origem = 'R'
       AND NOT EXISTS (SELECT 1 FROM korva_fin.credito_identificado_devolucao d
                        WHERE d.sequencial_movimento_bancario = OLD.sequencial_movimento_bancario);
    RETURN NULL;
END
$$;

CREATE OR REPLACE TRIGGER devolucao_credito_exclui_movimento
    AFTER DELETE ON korva_fin.credito_identificado_devolucao
    FOR EACH ROW EXECUTE FUNCTION korva_fin.devolucao_credito_exclui_movimento();
