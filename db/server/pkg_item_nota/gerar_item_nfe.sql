-- Rebuilds one NF-e item from the invoice item it comes from: quantity, unit,
-- unit value and total (quantity x unit value, to the cent). ES: an item of
-- korva_mat.item_entrada (by sequencial_item_entrada), whose NF-e item is the
-- one of the same place in the invoice. The other origins name the NF-e item
-- the source item went out as (id_item_nota): F korva_ven.item_saida_produto
-- (by id_item_saida_produto), A korva_mat.item_nota_servico, FEA
-- korva_pec.item_especie_nota, FEM korva_pec.item_descricao_nota, FE either
-- (a species item first), DS korva_ven.devolucao_cliente_item, DE
-- korva_pec.item_nota_devolucao. An item without its NF-e item gets a new one
-- at the end, linked back. Other origins are refused.
CREATE OR REPLACE FUNCTION pkg_item_nota.gerar_item_nfe(p_item numeric, p_origem varchar, p_regerar numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_nota      numeric;
    v_item_nota numeric;
    v_produto   numeric;
    v_qtd       numeric;
    v_unitario  numeric;
    v_unidade   varchar;
    v_posicao   numeric;
    v_tabela    varchar;
BEGIN
    IF coalesce(p_regerar, 0) <> 1 THEN
        RAISE EXCEPTION 'Somente a regeração de um item de NF-e existente é possível (item %, origem %).',
            p_item, p_origem;
    END IF;
    IF p_origem = 'F' THEN
        SELECT n.id_nota_fiscal, i.id_item_nota, i.sequencial_produto, i.quantidade, i.valor_unitario,
               i.codigo_unidade_medida
          INTO v_nota, v_item_nota, v_produto, v_qtd, v_unitario, v_unidade
          FROM korva_ven.item_saida_produto i
          JOIN korva_nfe.nota_fiscal n ON n.sequencial_nota = i.sequencial_nota_saida AND n.origem = p_origem
         WHERE i.id_item_saida_produto = p_item;
    ELSIF p_origem = 'ES' THEN
        SELECT n.id_nota_fiscal, i.codigo_material, i.quantidade, i.valor_unitario, i.posicao
          INTO v_nota, v_produto, v_qtd, v_unitario, v_posicao
          FROM (SELECT e.*, row_number() OVER (PARTITION BY e.sequencial_nota_entrada
                                               ORDER BY e.sequencial_item_entrada) AS posicao
                  FROM korva_mat.item_entrada e) i
          JOIN korva_nfe.nota_fiscal n ON n.sequencial_nota = i.sequencial_nota_entrada AND n.origem = p_origem
         WHERE i.sequencial_item_entrada = p_item;
        SELECT t.id_item_nota, t.unidade INTO v_item_nota, v_unidade
          FROM korva_nfe.item_nota t WHERE t.id_nota_fiscal = v_nota AND t.numero_item = v_posicao;
    ELSIF p_origem = 'A' THEN
        SELECT n.id_nota_fiscal, i.id_item_nota, i.codigo_produto, i.quantidade, i.valor_unitario, i.unidade
          INTO v_nota, v_item_nota, v_produto, v_qtd, v_unitario, v_unidade
          FROM korva_mat.item_nota_servico i
          JOIN korva_nfe.nota_fiscal n ON n.sequencial_nota = i.sequencial_nota_saida AND n.origem = p_origem
         WHERE i.sequencial_item_nota_servico = p_item;
    ELSIF p_origem IN ('FE', 'FEA', 'FEM') THEN
        IF p_origem IN ('FE', 'FEA') THEN
            SELECT n.id_nota_fiscal, i.id_item_nota, i.sequencial_produto, i.quantidade, i.valor_unitario, i.unidade
              INTO v_nota, v_item_nota, v_produto, v_qtd, v_unitario, v_unidade
              FROM korva_pec.item_especie_nota i
              JOIN korva_nfe.nota_fiscal n ON n.sequencial_nota = i.sequencial_nota_entrada AND n.origem = p_origem
             WHERE i.id_item_especie_nota = p_item;
            v_tabela := CASE WHEN v_nota IS NOT NULL THEN 'especie' END;
        END IF;
        IF v_nota IS NULL AND p_origem IN ('FE', 'FEM') THEN
            SELECT n.id_nota_fiscal, i.id_item_nota, i.sequencial_produto, i.quantidade, i.valor_unitario, i.unidade
              INTO v_nota, v_item_nota, v_produto, v_qtd, v_unitario, v_unidade
              FROM korva_pec.item_descricao_nota i
              JOIN korva_nfe.nota_fiscal n ON n.sequencial_nota = i.sequencial_nota_entrada AND n.origem = p_origem
             WHERE i.id_item_descricao_nota = p_item;
            v_tabela := 'descricao';
        END IF;
    ELSIF p_origem = 'DS' THEN
        SELECT n.id_nota_fiscal, i.id_item_nota, i.sequencial_produto, i.quantidade, i.valor_unitario,
               i.codigo_unidade_medida
          INTO v_nota, v_item_nota, v_produto, v_qtd, v_unitario, v_unidade
          FROM korva_ven.devolucao_cliente_item i
          JOIN korva_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota
          JOIN korva_ven.devolucao_cliente d ON d.id_devolucao_cliente = dn.id_devolucao_cliente
          JOIN korva_nfe.nota_fiscal n ON n.sequencial_nota = d.sequencial_nota_entrada AND n.origem = p_origem
         WHERE i.id_devolucao_cliente_item = p_item;
    ELSIF p_origem = 'DE' THEN
        SELECT n.id_nota_fiscal, i.id_item_nota, i.sequencial_produto, i.quantidade, i.valor_unitario, i.unidade
          INTO v_nota, v_item_nota, v_produto, v_qtd, v_unitario, v_unidade
          FROM korva_pec.item_nota_devolucao i
          JOIN korva_mat.entrada_nota_devolucao e ON e.sequencial_nota_entrada = i.sequencial_nota_entrada
                                                 AND e.sequencial_nota_devolucao = i.sequencial_nota_devolucao
          JOIN korva_mat.nota_devolucao d ON d.sequencial_nota_devolucao = e.sequencial_nota_devolucao
          JOIN korva_nfe.nota_fiscal n ON n.sequencial_nota = d.sequencial_nota_saida AND n.origem = p_origem
         WHERE i.id_item_nota_devolucao = p_item;
    ELSE
        RAISE EXCEPTION 'A regeração de itens de NF-e de origem % não é possível.', p_origem;
    END IF;
    IF v_nota IS NULL THEN
        RAISE EXCEPTION 'Item % (origem %) sem NF-e.', p_item, p_origem;
    END IF;
    IF v_item_nota IS NOT NULL AND EXISTS (SELECT 1 FROM korva_nfe.item_nota WHERE id_item_nota = v_item_nota) THEN
        UPDATE korva_nfe.item_nota
           SET sequencial_produto = v_produto, quantidade = v_qtd, valor_unitario = v_unitario,
               valor_total = round(coalesce(v_qtd, 0) * coalesce(v_unitario, 0), 2),
               unidade = coalesce(v_unidade, unidade)
         WHERE id_item_nota = v_item_nota;
        RETURN;
    END IF;
    SELECT coalesce(max(id_item_nota), 0) + 1 INTO v_item_nota FROM korva_nfe.item_nota;
    INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, unidade,
                                     quantidade, valor_unitario, valor_total)
    SELECT v_item_nota, v_nota, coalesce(max(numero_item), 0) + 1, v_produto, v_unidade, v_qtd, v_unitario,
           round(coalesce(v_qtd, 0) * coalesce(v_unitario, 0), 2)
      FROM korva_nfe.item_nota WHERE id_nota_fiscal = v_nota;
    IF p_origem = 'F' THEN
        UPDATE korva_ven.item_saida_produto SET id_item_nota = v_item_nota WHERE id_item_saida_produto = p_item;
    ELSIF p_origem = 'A' THEN
        UPDATE korva_mat.item_nota_servico SET id_item_nota = v_item_nota WHERE sequencial_item_nota_servico = p_item;
    ELSIF v_tabela = 'especie' THEN
        UPDATE korva_pec.item_especie_nota SET id_item_nota = v_item_nota WHERE id_item_especie_nota = p_item;
    ELSIF v_tabela = 'descricao' THEN
        UPDATE korva_pec.item_descricao_nota SET id_item_nota = v_item_nota WHERE id_item_descricao_nota = p_item;
    ELSIF p_origem = 'DS' THEN
        UPDATE korva_ven.devolucao_cliente_item SET id_item_nota = v_item_nota WHERE id_devolucao_cliente_item = p_item;
    ELSIF p_origem = 'DE' THEN
        UPDATE korva_pec.item_nota_devolucao SET id_item_nota = v_item_nota WHERE id_item_nota_devolucao = p_item;
    END IF;
END
$$;
