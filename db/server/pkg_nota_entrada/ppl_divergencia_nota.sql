-- Invoice against physical reception, per material, summed from
-- fontes_recepcao_nota: what the invoice bills, what its receptions and the
-- return batches of its bulletins counted and weighed, what was re-invoiced
-- without coming back, closed complement invoices, goods sent back on issued
-- return invoices, stock adjustments, and the outgoing note its bulletins
-- return (shown only). A negative difference means less was received than billed.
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
    WITH somas AS (
        -- The outgoing note is shown beside the others and enters no difference.
        -- A component's rows count for the composed product that holds it.
        SELECT coalesce(f.codigo_material_pai, f.codigo_material) codigo_material,
               sum(f.qtde_nota) qn, sum(f.peso_nota) pn, sum(f.qtde_recepcao) qr, sum(f.peso_recepcao) pr,
               sum(f.qtde_refaturamento) qrf, sum(f.peso_refaturamento) prf,
               sum(f.qtde_nf_complemento) qc, sum(f.peso_nf_complemento) pc,
               sum(f.ajuste_entrada_pc) qae, sum(f.ajuste_entrada) pae,
               sum(f.ajuste_saida_pc) qas, sum(f.ajuste_saida) pas,
               sum(f.qtde_nf_devolucao) qd, sum(f.peso_nf_devolucao) pd,
               sum(f.quantidade_saida) qs, sum(f.peso_saida) ps
          FROM pkg_nota_entrada.fontes_recepcao_nota(p_sequencial_nota) f
         GROUP BY coalesce(f.codigo_material_pai, f.codigo_material)
        HAVING bool_or(f.tipo_fonte <> 'S')
    ), diferencas AS (
        SELECT s.*, m.nome, coalesce(m.tolerancia_recepcao, 0) tol, m.codigo_unidade_medida und,
               s.qr + s.qrf + s.qd - s.qae + s.qas - s.qn - s.qc dq,
               s.pr + s.prf + s.pd - s.pae + s.pas - s.pn - s.pc dp
          FROM somas s
          LEFT JOIN korva_mat.material m ON m.codigo_material = s.codigo_material
    )
    SELECT d.codigo_material, d.nome::varchar, d.tol, d.und::varchar, d.qn, d.pn, d.qr, d.pr, d.qrf, d.prf,
           d.qae, d.pae, d.qas, d.pas, d.qs, d.ps, d.qc, d.pc, d.qd, d.pd, d.dq, d.dp,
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
