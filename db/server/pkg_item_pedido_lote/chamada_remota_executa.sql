-- Runs the routine a row of pkg_item_pedido_lote.chamada_remota names, in
-- this database, for a caller on another database; the row is not kept.
CREATE OR REPLACE FUNCTION pkg_item_pedido_lote.chamada_remota_executa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    CASE upper(NEW.rotina)
    WHEN 'ATUALIZA_ITEM_PEDIDO' THEN
        PERFORM pkg_item_pedido_lote.atualiza_item_pedido(NEW.argumento);
    WHEN 'ATUALIZA_CONSIST_ITEM_RECEPCAO' THEN
        PERFORM pkg_item_pedido_lote.atualiza_consist_item_recepcao(NEW.argumento);
    ELSE
        RAISE EXCEPTION 'Rotina remota desconhecida: %', NEW.rotina;
    END CASE;
    RETURN NULL;
END
$$;

CREATE OR REPLACE TRIGGER chamada_remota_executa
    BEFORE INSERT ON pkg_item_pedido_lote.chamada_remota
    FOR EACH ROW EXECUTE FUNCTION pkg_item_pedido_lote.chamada_remota_executa();
