-- Recomputes the divergences of an incoming invoice (rules in
-- docs/VALIDACAO_NOTA_ENTRADA.md). Rows already taken up for resolution
-- (situation other than pending) are kept and not raised again.
CREATE OR REPLACE FUNCTION pkg_nota_entrada.validar_nota(p_sequencial_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM korva_mat.nota_entrada_divergencia
     WHERE sequencial_nota_entrada = p_sequencial_nota
       AND coalesce(situacao, 'P') = 'P';

    INSERT INTO korva_mat.nota_entrada_divergencia
        (id_nota_entrada_divergencia, sequencial_nota_entrada, descricao, valor_a, valor_b, tipo,
         tipo_divergencia, situacao)
    SELECT nextval('korva_mat.sq_nota_entrada_divergencia'), p_sequencial_nota, d.descricao, d.valor_a, d.valor_b,
           d.tipo, d.tipo_divergencia, 'P'
      FROM (
        -- Invoice against its purchase orders, per material.
        WITH nota AS (
            SELECT i.codigo_material, sum(i.quantidade) quantidade, max(i.valor_unitario_item) valor_unitario
              FROM korva_mat.item_entrada i
             WHERE i.sequencial_nota_entrada = p_sequencial_nota
             GROUP BY i.codigo_material
        ), ordem AS (
            SELECT io.codigo_material,
                   sum(coalesce(io.quantidade, 0) - coalesce(io.quantidade_entregue, 0)) saldo,
                   max(io.valor_unitario) valor_unitario
              FROM korva_mat.ordem_compra_entregue oe
              JOIN korva_mat.item_ordem_compra io ON io.sequencial_ordem_compra = oe.sequencial_ordem_compra
             WHERE oe.sequencial_nota_entrada = p_sequencial_nota
             GROUP BY io.codigo_material
        )
        SELECT 'Material ' || n.codigo_material || ': quantidade da nota acima do saldo da ordem de compra' descricao,
               n.quantidade valor_a, o.saldo valor_b, 'O' tipo, 'NO' tipo_divergencia, n.codigo_material, 1 ordem
          FROM nota n JOIN ordem o ON o.codigo_material = n.codigo_material
         WHERE n.quantidade > o.saldo
        UNION ALL
        SELECT 'Material ' || n.codigo_material || ': valor unitário da nota acima do valor da ordem de compra',
               n.valor_unitario, o.valor_unitario, 'A', 'NO', n.codigo_material, 2
          FROM nota n JOIN ordem o ON o.codigo_material = n.codigo_material
         WHERE n.valor_unitario > o.valor_unitario
        UNION ALL
        -- Invoice against its physical reception.
        SELECT 'Material ' || r.codigo_material || ': diferença entre nota e recepção física acima da tolerância',
               CASE WHEN r.peso_nota + r.peso_nf_complemento > 0 THEN r.peso_nota + r.peso_nf_complemento
                    ELSE r.qtde_nota + r.qtde_nf_complemento END,
               CASE WHEN r.peso_nota + r.peso_nf_complemento > 0 THEN r.diferenca_peso ELSE r.diferenca_qtde END,
               'O', 'RF', r.codigo_material, 3
          FROM pkg_nota_entrada.ppl_divergencia_nota(p_sequencial_nota) r
         WHERE r.fora_tolerancia = 1
           -- Only an invoice whose goods were received: a reception of its
           -- number and series, or a return batch of its bulletins.
           AND (EXISTS (SELECT 1
                          FROM korva_mat.nota_entrada n
                          JOIN korva_ven.recepcao_produto rp
                            ON rp.numero_nota_entrada = n.nota_entrada AND rp.serie = n.serie
                           AND rp.codigo_empresa = n.codigo_empresa
                         WHERE n.sequencial_nota_entrada = p_sequencial_nota)
                OR EXISTS (SELECT 1
                             FROM pkg_nota_entrada.fontes_recepcao_nota(p_sequencial_nota) f
                            WHERE f.tipo_fonte = 'L'))
      ) d
     WHERE NOT EXISTS (SELECT 1
                         FROM korva_mat.nota_entrada_divergencia k
                        WHERE k.sequencial_nota_entrada = p_sequencial_nota
                          AND k.descricao = d.descricao)
     ORDER BY d.codigo_material, d.ordem;
END
$$;
