-- Undoes gera_titulo_complementar for the origin title: the titles its
-- boleto conversions made are deleted with their links and the origin is
-- open again. Refused while such a title has a stored boleto.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.exclui_titulo_complementar(p_sequencial_titulo_receber numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_destinos numeric[];
BEGIN
    SELECT array_agg(i.sequencial_titulo_destino) INTO v_destinos
      FROM korva_fin.item_conversao_receber i
     WHERE i.sequencial_titulo_origem = p_sequencial_titulo_receber AND i.origem = 'B';
    IF v_destinos IS NULL THEN
        RAISE EXCEPTION 'O título % não possui boleto substituto ou complementar.', p_sequencial_titulo_receber;
    END IF;
    IF EXISTS (SELECT 1 FROM korva_fin.titulo_receber_boleto b
                WHERE b.sequencial_titulo_receber = ANY (v_destinos)) THEN
        RAISE EXCEPTION 'Operação não permitida o boleto já foi impresso!';
    END IF;
    DELETE FROM korva_fin.item_conversao_receber
     WHERE sequencial_titulo_origem = p_sequencial_titulo_receber AND origem = 'B';
    DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = ANY (v_destinos);
    UPDATE korva_fin.titulo_receber
       SET data_baixa = NULL, usuario_baixa = NULL
     WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
END
$$;
