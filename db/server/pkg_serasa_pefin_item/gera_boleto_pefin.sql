-- The temporary title that carries a credit-bureau item's boleto: the
-- item's company, number, bank number, dates, value and collection kind, the
-- customer, ledger account, species and account of the first title the item
-- covers. Recorded in the item's SEQUENCIAL_TITULO_GERADO; returns its key.
-- The caller deletes it once the boleto is stored on the item.
CREATE OR REPLACE FUNCTION pkg_serasa_pefin_item.gera_boleto_pefin(p_id_serasa_pefin_item numeric)
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
    v_item  korva_fin.serasa_pefin_item%ROWTYPE;
    v_base  korva_fin.titulo_receber%ROWTYPE;
    v_novo  numeric;
BEGIN
    SELECT * INTO v_item FROM korva_fin.serasa_pefin_item
     WHERE id_serasa_pefin_item = p_id_serasa_pefin_item FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Item % da remessa Serasa não encontrado.', p_id_serasa_pefin_item;
    END IF;
    SELECT t.* INTO v_base
      FROM korva_fin.serasa_pefin_item_documento d
      JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = d.sequencial_titulo_receber
     WHERE d.id_serasa_pefin_item = p_id_serasa_pefin_item
     ORDER BY t.sequencial_titulo_receber
     LIMIT 1;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'O item % da remessa Serasa não possui títulos.', p_id_serasa_pefin_item;
    END IF;
    v_novo := nextval('korva_fin.sq_titulo_receber');
    INSERT INTO korva_fin.titulo_receber (
        sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_representante,
        sequencial_especie_titulo, codigo_indice, codigo_empenho, id_especie_cobranca, codigo_banco,
        sequencial_conta_corrente, seq_conta_correspondente, banco_correspondente, numero_titulo,
        numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original, valor, desconto,
        abatimento, valor_recebido, origem, manual, situacao_aprovacao)
    VALUES (
        v_novo, coalesce(v_item.codigo_empresa, v_base.codigo_empresa), v_base.codigo_empresa_local,
        v_base.codigo_cliente, v_base.codigo_representante, v_base.sequencial_especie_titulo, v_base.codigo_indice,
        v_base.codigo_empenho, coalesce(v_item.id_especie_cobranca, v_base.id_especie_cobranca),
        v_base.codigo_banco, v_base.sequencial_conta_corrente, v_base.seq_conta_correspondente,
        v_base.banco_correspondente, coalesce(v_item.numero_titulo, v_base.numero_titulo),
        coalesce(v_item.numero_titulo_banco, '.'), coalesce(v_item.data_emissao, korva.agora()::date),
        v_item.data_vencimento, v_item.data_vencimento, coalesce(v_item.valor_boleto, 0), 0, 0, 0, 'D', 0, 'A');
    UPDATE korva_fin.serasa_pefin_item SET sequencial_titulo_gerado = v_novo
     WHERE id_serasa_pefin_item = p_id_serasa_pefin_item;
    RETURN v_novo;
END
$$;
