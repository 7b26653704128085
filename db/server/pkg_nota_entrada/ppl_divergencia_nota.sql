-- Invoice against physical reception, per material: what the invoice bills,
-- what the receptions and the return batches of its bulletins counted and
-- weighed, closed complement invoices, goods sent back on issued return
-- invoices and stock adjustments of the invoice. Weights count for materials
-- sold by 'KG' only. A negative difference means less was received than billed.
CREATE OR REPLACE FUNCTION pkg_nota_entrada.ppl_divergencia_nota(p_sequencial_nota numeric)
RETURNS TABLE (codigo_material numeric, descricao_material varchar, tolerancia numeric, unidade_entrada varchar,
               qtde_nota numeric, peso_nota numeric, qtde_recepcao numeric, peso_recepcao numeric,
               qtde_refaturamento numeric, peso_refaturamento numeric, ajuste_entrada_pc numeric,
               ajuste_entrada numeric, ajuste_saida_pc numeric, ajuste_saida numeric, quantidade_saida numeric,
               peso_saida numeric, qtde_nf_complemento numeric, peso_nf_complemento numeric,
               qtde_nf_devolucao numeric, peso_nf_devolucao numeric, diferenca_qtde numeric,
               diferenca_peso numeric, diferenca_ajuste_manual numeric, fora_tolerancia numeric,
               como_resolver varchar)
LANGUAGE sql STABLE AS $$
    WITH nota AS (
        SELECT * FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = p_sequencial_nota
    ), fontes AS (
        -- What the invoice bills.
        SELECT i.codigo_material, coalesce(i.quantidade_und, i.quantidade) qn,
               CASE WHEN upper(i.unidade_entrada) = 'KG' THEN i.quantidade ELSE 0 END pn,
               0 qr, 0 pr, 0 qc, 0 pc, 0 qae, 0 pae, 0 qas, 0 pas, 0 qd, 0 pd
          FROM korva_mat.item_entrada i
         WHERE i.sequencial_nota_entrada = p_sequencial_nota
        UNION ALL
        -- Receptions of the invoice's number and series.
        SELECT ir.codigo_material, 0, 0, coalesce(ir.quantidade, 0), coalesce(ir.peso, 0), 0, 0, 0, 0, 0, 0, 0, 0
          FROM nota n
          JOIN korva_ven.recepcao_produto r
            ON r.numero_nota_entrada = n.nota_entrada AND r.serie = n.serie AND r.codigo_empresa = n.codigo_empresa
          JOIN korva_ven.item_recepcao_produto ir ON ir.id_recepcao_produto = r.id_recepcao_produto
        UNION ALL
        -- Return batches of the invoice's bulletins (goods received back).
        SELECT il.codigo_material, 0, 0, coalesce(il.quantidade, 0), coalesce(il.peso, 0), 0, 0, 0, 0, 0, 0, 0, 0
          FROM korva_ven.boletim_ocorrencia_dev b
          JOIN korva_mat.nota_saida ns ON ns.sequencial_pedido = b.sequencial_pedido
          JOIN korva_ven.lote_devolucao l
            ON l.sequencial_nota_saida = ns.sequencial_nota_saida
           AND l.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
          JOIN korva_ven.item_lote_devolucao il ON il.id_lote_devolucao = l.id_lote_devolucao
         WHERE b.sequencial_nota_entrada = p_sequencial_nota
        UNION ALL
        -- Goods sent back to the supplier on issued return invoices.
        SELECT id.codigo_material, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, coalesce(id.quantidade, 0),
               CASE WHEN upper(m.codigo_unidade_medida) = 'KG' THEN coalesce(id.peso, 0) ELSE 0 END
          FROM korva_mat.item_nota_devolucao id
          JOIN korva_mat.nota_devolucao nd ON nd.sequencial_nota_devolucao = id.sequencial_nota_devolucao
          JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = nd.sequencial_nota_saida AND ns.situacao = 'I'
          LEFT JOIN korva_mat.material m ON m.codigo_material = id.codigo_material
         WHERE id.sequencial_nota_entrada = p_sequencial_nota
        UNION ALL
        -- Closed invoices that complement this one.
        SELECT i.codigo_material, 0, 0, 0, 0, coalesce(i.quantidade_und, i.quantidade),
               CASE WHEN upper(i.unidade_entrada) = 'KG' THEN i.quantidade ELSE 0 END, 0, 0, 0, 0, 0, 0
          FROM nota n
          JOIN korva_mat.nota_entrada c
            ON c.nota_complemento = n.nota_entrada AND c.serie_complemento = n.serie
           AND c.codigo_fornecedor = n.codigo_fornecedor AND c.situacao = 'F'
           AND c.sequencial_nota_entrada <> n.sequencial_nota_entrada
          JOIN korva_mat.item_entrada i ON i.sequencial_nota_entrada = c.sequencial_nota_entrada
        UNION ALL
        -- Stock adjustments of the invoice.
        SELECT a.codigo_material, 0, 0, 0, 0, 0, 0,
               CASE WHEN a.operacao = 'E' AND upper(m.codigo_unidade_medida) <> 'KG' THEN a.quantidade ELSE 0 END,
               CASE WHEN a.operacao = 'E' AND upper(m.codigo_unidade_medida) = 'KG' THEN a.quantidade ELSE 0 END,
               CASE WHEN a.operacao = 'S' AND upper(m.codigo_unidade_medida) <> 'KG' THEN a.quantidade ELSE 0 END,
               CASE WHEN a.operacao = 'S' AND upper(m.codigo_unidade_medida) = 'KG' THEN a.quantidade ELSE 0 END, 0, 0
          FROM korva_mat.conta_corrente_estoque_ajuste a
          LEFT JOIN korva_mat.material m ON m.codigo_material = a.codigo_material
         WHERE a.sequencial_nota_entrada = p_sequencial_nota
    ), somas AS (
        SELECT f.codigo_material, sum(qn) qn, sum(pn) pn, sum(qr) qr, sum(pr) pr, sum(qc) qc, sum(pc) pc,
               sum(qae) qae, sum(pae) pae, sum(qas) qas, sum(pas) pas, sum(qd) qd, sum(pd) pd
          FROM fontes f
         GROUP BY f.codigo_material
    ), diferencas AS (
        SELECT s.*, m.nome, coalesce(m.tolerancia_recepcao, 0) tol, m.codigo_unidade_medida und,
               s.qr + s.qd - s.qae + s.qas - s.qn - s.qc dq,
               s.pr + s.pd - s.pae + s.pas - s.pn - s.pc dp
          FROM somas s
          LEFT JOIN korva_mat.material m ON m.codigo_material = s.codigo_material
    )
    SELECT d.codigo_material, d.nome::varchar, d.tol, d.und::varchar, d.qn, d.pn, d.qr, d.pr, 0::numeric, 0::numeric,
           d.qae, d.pae, d.qas, d.pas, 0::numeric, 0::numeric, d.qc, d.pc, d.qd, d.pd, d.dq, d.dp,
           abs(d.dp),
           CASE WHEN (d.pn + d.pc > 0 AND abs(d.dp) > (d.pn + d.pc) * d.tol / 100)
                  OR (d.pn + d.pc = 0 AND abs(d.dq) > (d.qn + d.qc) * d.tol / 100) THEN 1 ELSE 0 END,
           (CASE WHEN d.dp < 0 OR d.dq < 0
                 THEN 'Recebido menos que o faturado: solicite nota de devolução ou ajuste a entrada.'
                 WHEN d.dp > 0 OR d.dq > 0
                 THEN 'Recebido mais que o faturado: solicite nota complementar ou ajuste a saída.'
                 ELSE '' END)::varchar
      FROM diferencas d
     ORDER BY d.codigo_material
$$;
