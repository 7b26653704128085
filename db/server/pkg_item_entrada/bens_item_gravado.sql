-- An item of a category that brings assets in ('A' purchase, 'T' transfer)
-- has its assets as soon as it is written with asset data, also by an
-- intermediate save of the item form.
CREATE OR REPLACE FUNCTION pkg_item_entrada.bens_item_gravado()
RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF (NEW.descricao_bem IS NOT NULL OR NEW.id_categoria_bem IS NOT NULL OR NEW.id_marca_bem IS NOT NULL
        OR NEW.id_modelo_bem IS NOT NULL OR coalesce(NEW.gerar_ciap_bem, 0) = 1)
       AND EXISTS (SELECT 1
                     FROM korva_mat.nota_entrada n
                     JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
                    WHERE n.sequencial_nota_entrada = NEW.sequencial_nota_entrada
                      AND c.controle_patrimonial = 1
                      AND c.operacao_controle_patrimonial IN ('A', 'T')) THEN
        CALL pkg_item_entrada.gera_item_entrada_bem(NEW.sequencial_item_entrada, NEW.quantidade_und);
    END IF;
    RETURN NULL;
END;
$$;

CREATE OR REPLACE TRIGGER item_entrada_bens
    AFTER INSERT OR UPDATE ON korva_mat.item_entrada
    FOR EACH ROW EXECUTE FUNCTION pkg_item_entrada.bens_item_gravado();
