-- A return reason that orders or returns still name cannot be deleted (the
-- tables carry no foreign key: many tests empty the reasons alone).
CREATE OR REPLACE FUNCTION korva_ven.motivo_devolucao_em_uso()
RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM korva_ven.item_pedido WHERE codigo_motivo_devolucao = OLD.codigo_motivo_devolucao_venda)
       OR EXISTS (SELECT 1 FROM korva_ven.devolucao_pedido
                   WHERE codigo_motivo_devolucao = OLD.codigo_motivo_devolucao_venda) THEN
        RAISE EXCEPTION 'O motivo de devolução % está em uso e não pode ser excluído.', OLD.codigo_motivo_devolucao_venda
            USING ERRCODE = 'foreign_key_violation';
    END IF;
    RETURN OLD;
END
$$;

CREATE OR REPLACE TRIGGER motivo_devolucao_em_uso
    BEFORE DELETE ON korva_ven.motivo_devolucao_venda
    FOR EACH ROW EXECUTE FUNCTION korva_ven.motivo_devolucao_em_uso();
