-- Makes the central database of foreign server p_servidor reachable: the
-- schemas the sales orders need are imported as foreign tables into schemas
-- named after the server ("<server>_korva_ven", ...), replacing earlier ones;
-- column defaults come along, so rows written there get them.
-- Only a registered foreign server is accepted; names are always quoted.
CREATE OR REPLACE FUNCTION korva.liga_banco_central(p_servidor text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_servidor name;
    v_esquema text;
    v_local text;
    v_limite text;
BEGIN
    SELECT srvname INTO v_servidor FROM pg_foreign_server WHERE srvname = lower(p_servidor);
    IF v_servidor IS NULL THEN
        RAISE EXCEPTION 'Link de banco de dados não cadastrado: %', p_servidor;
    END IF;
    FOR v_esquema, v_limite IN
        SELECT e, l FROM (VALUES ('korva_ven', NULL),
                                 ('korva_fin', 'cliente'),
                                 ('korva_mat', 'composicao_virtual_material'),
                                 ('pkg_item_pedido_lote', 'chamada_remota'),
                                 ('pkg_rpl', 'chamada_remota, modo_sessao')) AS t(e, l)
    LOOP
        v_local := v_servidor || '_' || v_esquema;
        EXECUTE format('DROP SCHEMA IF EXISTS %I CASCADE', v_local);
        EXECUTE format('CREATE SCHEMA %I', v_local);
        IF v_limite IS NULL THEN
            EXECUTE format('IMPORT FOREIGN SCHEMA %I FROM SERVER %I INTO %I OPTIONS (import_default ''true'')',
                           v_esquema, v_servidor, v_local);
        ELSE
            EXECUTE format('IMPORT FOREIGN SCHEMA %I LIMIT TO (%s) FROM SERVER %I INTO %I OPTIONS (import_default ''true'')',
                           v_esquema, v_limite, v_servidor, v_local);
        END IF;
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO korva_user', v_local);
        EXECUTE format('GRANT ALL ON ALL TABLES IN SCHEMA %I TO korva_user', v_local);
    END LOOP;
END
$$;
